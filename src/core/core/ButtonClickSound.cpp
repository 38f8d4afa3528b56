/*
 * Plays a click for button presses through one listener on the shared press event, and stays
 * silent in a frame already marked by an answer sound.
 */
#include "core/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

void ButtonClickSound::NoteAnswerSound() {
    if (auto* sound = Instance()) sound->answerFrame_ = engine::Time::frameCount();
}

void ButtonClickSound::OnEnable() {
    // A non-zero token means already subscribed; a second listener would double the click.
    if (isDuplicate() || token_) return;
    token_ = engine::ui::Button::pressed.Add([this](engine::ui::Button&) { OnButtonPressed(); });
}

void ButtonClickSound::OnDisable() {
    if (!token_) return;
    engine::ui::Button::pressed.Remove(token_);
    token_ = 0;
}

void ButtonClickSound::OnButtonPressed() {
    if (answerFrame_ == engine::Time::frameCount() || !audioSource || !clip) return;
    audioSource->PlayOneShot(*clip);
    ++clicksPlayed_;
}
