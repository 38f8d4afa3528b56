#include "games/framework/AnswerSounds.h"

#include "games/framework/GameRuleManager.h"

#include "core/AudioConfigureScriptableObject.h"

#include "engine/audio/AudioSource.h"

namespace Games::Common {

AnswerSounds AnswerSounds::From(const AudioConfigureScriptableObject& soundTable) {
    return {soundTable.FindAudioWith("Correct"), soundTable.FindAudioWith("Fault")};
}

void AnswerSounds::BindTo(GameRuleManager& manager) const {
    auto* source = manager.audioSourceEffect;
    if (!source) return;
    if (const auto* clip = correct)
        manager.OnAnswerCorrect.Bind([source, clip] { source->PlayOneShot(*clip); });
    if (const auto* clip = fault) manager.OnAnswerFault.Bind([source, clip] { source->PlayOneShot(*clip); });
}

} // namespace Games::Common
