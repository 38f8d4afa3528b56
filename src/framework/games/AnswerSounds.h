#pragma once

class AudioConfigureScriptableObject;

#include "engine/core/Event.h"

namespace engine {
class AudioClip;
}

namespace Games::Common {

class GameRuleManager;

// The sounds of a right and a wrong answer, from the sound table ("Correct", "Fault").
struct AnswerSounds {
    const engine::AudioClip* correct = nullptr;
    const engine::AudioClip* fault = nullptr;

    [[nodiscard]] static AnswerSounds From(const AudioConfigureScriptableObject& soundTable);
    // Binds them at design time to the manager's answer events, played on its effect source.
    void BindTo(GameRuleManager& manager) const;
    // For a game without answer events: the right-answer sound follows each firing of `event`.
    void BindCorrectTo(engine::DesignEvent<>& event, const GameRuleManager& manager) const;
};

} // namespace Games::Common
