#pragma once

#include "core/DontDestroyOnLoadController.h"

#include "engine/core/Event.h"

#include <cstdint>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// Plays the sound table's "Button" sound for every button pressed by a tap and every other control a tap
// changed (toggles, switches, lists), in every scene. A press
// that gave an answer already sounded its answer (right or wrong) and gets no click on top.
class ButtonClickSound : public DontDestroyOnLoadController<ButtonClickSound> {
public:
    static constexpr const char* kSoundID = "Button";

    engine::AudioSource* audioSource = nullptr;
    const engine::AudioClip* clip = nullptr;

    // Called by whatever plays an answer's sound, before the press's click would come.
    static void NoteAnswerSound();
    [[nodiscard]] int clicksPlayed() const { return clicksPlayed_; }

    void OnEnable() override;

private:
    void OnButtonPressed();

    std::int64_t answerFrame_ = -1;
    int clicksPlayed_ = 0;
};
