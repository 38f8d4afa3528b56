/*
 * Takes the two answer clips from the sound table and binds them to game events as one-shot
 * sounds. The bound functions keep plain pointers, so source and clips must outlive the bindings.
 */
#include "framework/games/AnswerSounds.h"

#include "framework/games/GameRuleManager.h"

#include "core/AudioConfigureScriptableObject.h"
#include "core/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"

namespace Games::Common {

AnswerSounds AnswerSounds::From(const AudioConfigureScriptableObject& soundTable) {
    return {soundTable.FindAudioWith("Correct"), soundTable.FindAudioWith("Fault")};
}

void AnswerSounds::BindTo(GameRuleManager& manager) const {
    auto* source = manager.audioSourceEffect;
    if (!source) return;
    // An answer sounds instead of the press's click.
    auto play = [source](const engine::AudioClip* clip) {
        return [source, clip] {
            ButtonClickSound::NoteAnswerSound();
            source->PlayOneShot(*clip);
        };
    };
    // A clip that was not found leaves its event unbound, so the bound function can dereference
    // its clip unchecked.
    if (correct) manager.OnAnswerCorrect.Bind(play(correct));
    if (fault) manager.OnAnswerFault.Bind(play(fault));
}

// Unlike BindTo, this does not note an answer sound, so a button's click is still heard.
void AnswerSounds::BindCorrectTo(engine::DesignEvent<>& event, const GameRuleManager& manager) const {
    if (auto* source = manager.audioSourceEffect; source && correct)
        event.Bind([source, clip = correct] { source->PlayOneShot(*clip); });
}

} // namespace Games::Common
