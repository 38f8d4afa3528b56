/*
 * Passes taps on as bowl positions and plays the effects of each bowl. Initialize connects each
 * bowl to an event of its own, and that event calls the given action. It also starts a ticker that
 * counts down to the hint hand, while ResetPrompt names the next target and refills the time. The
 * lights, points and hands all go through PlayAt, which finds the animator by position.
 */
#include "games/bm12/BowlHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Text.h"

namespace Games::BM12 {

namespace {

constexpr double kPromptTick = 1.0;

} // namespace

// ResetPrompt must run before the first tick: the remaining time starts at 0, so otherwise the
// hand would show after one second, at the first bowl.
void BowlHandler::Initialize(Action answerButtonAction, float gamePromptTime) {
    _GamePromptTime = gamePromptTime;
    if (bowls.size() != kAllBowlPositions.size())
        engine::Log::Error(
            engine::Format::Template("藥碗數量應為 {0}，場景中有 {1}", kBowlCount, bowls.size()));
    events_.clear();
    // A wrong number of bowls is only logged; the loop stops at the shorter list, so every event
    // has a bowl entry.
    for (std::size_t i = 0; i < bowls.size() && i < kAllBowlPositions.size(); ++i) {
        auto& event = events_.emplace_back();
        event.Subscribe(*this, [answerButtonAction, pos = kAllBowlPositions[i]] {
            if (answerButtonAction) answerButtonAction(pos);
        });
    }
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (!bowls[i]) continue;
        bowls[i]->onPointerClick.Subscribe(
            *this, [this, i](const engine::ui::PointerEventData&) { events_[i].Invoke(); });
    }
    StartPromptCountdown();
}

void BowlHandler::SetAddScore(int score) {
    for (auto* text : txt_additionFractions)
        if (text) text->SetText(engine::Format::Template("+{0}", score));
}

// The points that pop up are those last set by SetAddScore, not the second argument.
void BowlHandler::ShowBowlEffect(BowlPosition pos, int /*currentFraction*/) {
    PlayBowlLightAni(pos);
    PopAdditionFractionAni(pos);
}

void BowlHandler::ResetPrompt(BowlPosition nextPos) {
    // Must come before currentBowlPos_ changes, as it stops the hand at the old bowl; afterwards
    // the old hand would keep looping.
    StopPromptHandAnimation();
    promptRemainTime_ = _GamePromptTime;
    currentBowlPos_ = nextPos;
}

void BowlHandler::StartPromptCountdown() {
    // A prompt time of 0 or less turns the hint off.
    if (_GamePromptTime <= 0) return;
    StopPromptCountdown();
    promptCountdown_ = StartRoutine(PromptTicker());
}

// Ends the ticker only; a hand already showing stays until StopPromptHandAnimation.
void BowlHandler::StopPromptCountdown() {
    if (promptCountdown_.isRunning()) StopRoutine(promptCountdown_);
    promptCountdown_ = {};
}

engine::Routine BowlHandler::PromptTicker() {
    // One ticker for the whole game: a reset only refills the time, so the hand shows at the tick that
    // empties it.
    while (true) {
        co_await engine::Seconds{kPromptTick};
        // With a prompt time of 2.5 the rest goes 1.5, 0.5, -0.5, so the hand shows at the third
        // tick. Ticks don't restart on a reset, so the first one after it may come early.
        promptRemainTime_ -= static_cast<float>(kPromptTick);
        if (promptRemainTime_ <= 0) PlayPromptHandAnimation(currentBowlPos_);
    }
}

void BowlHandler::SwitchTriggerFeature(bool enabled) {
    for (auto* bowl : bowls)
        if (bowl) bowl->SetEnabled(enabled);
}

void BowlHandler::PlayBowlLightAni(BowlPosition pos) {
    PlayAt(Anim_bowlLights, pos, kBowlLightFade, true);
}

void BowlHandler::PopAdditionFractionAni(BowlPosition pos) {
    PlayAt(Anim_additionFractions, pos, kAdditionFractionFade, true);
}

void BowlHandler::PlayPromptHandAnimation(BowlPosition pos) {
    PlayAt(Anim_promptHands, pos, kPromptHandMove, false);
}

void BowlHandler::StopPromptHandAnimation() {
    PlayAt(Anim_promptHands, currentBowlPos_, kDefault, false);
}

void BowlHandler::PlayAt(const std::vector<engine::Animator*>& animators, BowlPosition pos, const char* state,
                         bool restart) {
    const auto index = static_cast<std::size_t>(BowlIndex(pos));
    // A missing animator just drops the effect.
    if (index >= animators.size() || !animators[index]) return;
    // A second right tap on the same bowl lights it again from the start.
    animators[index]->Play(state, -1, restart ? 0.0f : engine::Animator::kKeepTime);
}

} // namespace Games::BM12
