/*
 * Plays one click for a button press or tapped control change, unless an answer sound was noted in
 * the same frame.
 */
#include "core/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapFeedback.h"

void ButtonClickSound::NoteAnswerSound() {
    if (auto* sound = Instance()) sound->answerFrame_ = engine::Time::frameCount();
}

void ButtonClickSound::OnEnable() {
    // A duplicate must not subscribe, or one press would click twice.
    if (isDuplicate()) return;
    engine::ui::Button::pressed.Subscribe(*this, [this](engine::ui::Button&) { OnButtonPressed(); });
    engine::ui::TapFeedback::controlChanged.Subscribe(*this,
                                                      [this](engine::GameObject&) { OnButtonPressed(); });
}

void ButtonClickSound::OnButtonPressed() {
    if (answerFrame_ == engine::Time::frameCount() || !audioSource || !clip) return;
    audioSource->PlayOneShot(*clip);
    ++clicksPlayed_;
}
