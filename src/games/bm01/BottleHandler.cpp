/*
 * Drives the three bottles: it passes their clicks on as events, raises the juice, flashes the
 * light and the points, and shows a hint when the player takes too long. BottleAt gathers one
 * side's fields into a Bottle, so the other methods work for any side. Initialize must run first,
 * as it stores the hint delay and subscribes to the buttons, but it leaves them off until
 * SwitchTriggerFeature(true). After that, ShowBottleEffect answers a right tap and ResetPrompt
 * moves the hint to the next target.
 */
#include "games/bm01/BottleHandler.h"

#include "games/bm01/JuiceAmount.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BM01 {

namespace {

constexpr JuicePosition kAllPositions[] = {JuicePosition::Left, JuicePosition::Middle, JuicePosition::Right};

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

BottleHandler::Bottle BottleHandler::BottleAt(JuicePosition pos) {
    switch (pos) {
    case JuicePosition::Middle:
        return {bottle_middle,           TR_bottleJuice_middle,
                Anim_bottleLight_middle, Anim_additionFraction_middle,
                Anim_promptHand_middle,  &OnBottleMiddleTrigger};
    case JuicePosition::Right:
        return {bottle_right,           TR_bottleJuice_right,
                Anim_bottleLight_right, Anim_additionFraction_right,
                Anim_promptHand_right,  &OnBottleRightTrigger};
    case JuicePosition::Left:
        break;
    }
    return {bottle_left,          TR_bottleJuice_left, Anim_bottleLight_left, Anim_additionFraction_left,
            Anim_promptHand_left, &OnBottleLeftTrigger};
}

void BottleHandler::Initialize(float gamePromptTime) {
    _GamePromptTime = gamePromptTime;
    for (auto pos : kAllPositions) {
        const auto bottle = BottleAt(pos);
        InitializeJuicePosition(bottle);
        SetBottleEventTrigger(bottle);
    }
    // No hint yet: the first target comes at the game's first frame, with ResetPrompt.
    SwitchTriggerFeature(false);
}

void BottleHandler::InitializeJuicePosition(const Bottle& bottle) {
    if (bottle.juice) MoveJuice(*bottle.juice, Juice_LV1_Position);
}

void BottleHandler::SetBottleEventTrigger(const Bottle& bottle) {
    if (!bottle.trigger) return;
    // Only the event's address is captured: the Bottle is a temporary view, while the event is a
    // member of this handler.
    auto* event = bottle.event;
    bottle.trigger->onClick.Subscribe(*this, [event] { event->Invoke(); });
}

void BottleHandler::SwitchTriggerFeature(bool value) {
    for (auto pos : kAllPositions)
        if (auto* trigger = BottleAt(pos).trigger) trigger->SetInteractable(value);
}

void BottleHandler::ShowBottleEffect(JuicePosition pos, int currentFraction) {
    RefreshJuiceAmount(BottleAt(pos), currentFraction);
    PlayBottleLightAnimation(pos);
    PopAdditionFractionAni(pos);
}

void BottleHandler::RefreshJuiceAmount(const Bottle& bottle, int currentFraction) {
    // Without a level the juice stays where it is. A level is an index from 0 to 3, so level 2
    // selects Juice_LV3_Position.
    const auto level = JuiceAmount::LevelFor(currentFraction);
    if (!bottle.juice || !level) return;
    const engine::Vector3 positions[] = {Juice_LV1_Position, Juice_LV2_Position, Juice_LV3_Position,
                                         Juice_LV4_Position};
    MoveJuice(*bottle.juice, positions[*level]);
}

void BottleHandler::MoveJuice(engine::RectTransform& juice, engine::Vector3 position) {
    juice.SetAnchoredPosition(position.xy());
}

void BottleHandler::PlayBottleLightAnimation(JuicePosition pos) {
    auto& handle = lights_[static_cast<std::size_t>(ColumnOf(pos))];
    // A second hit while the light is on restarts its time; otherwise the older routine would
    // switch the light off too early.
    if (handle.isRunning()) StopRoutine(handle);
    handle = StartRoutine(ShowFor(BottleAt(pos).light, kLightSeconds));
}

void BottleHandler::PopAdditionFractionAni(JuicePosition pos) {
    auto* points = BottleAt(pos).points;
    if (!points) return;
    points->SetText(additionFractionText);
    // Points and lights have separate handles per column, so restarting one does not cut the other
    // short, nor touch another bottle.
    auto& handle = pops_[static_cast<std::size_t>(ColumnOf(pos))];
    if (handle.isRunning()) StopRoutine(handle);
    handle = StartRoutine(ShowFor(&points->gameObject(), kPointsSeconds));
}

// Stopping this routine midway skips the final hide and leaves the object showing. Both callers
// start a new run right after stopping one, and that run hides it.
engine::Routine BottleHandler::ShowFor(engine::GameObject* object, double seconds) {
    SetActive(object, true);
    co_await engine::Seconds{seconds};
    SetActive(object, false);
}

// No timer ends the hint: the hand stays until ResetPrompt is called.
void BottleHandler::PlayPromptHandAnimation(JuicePosition pos) {
    SetActive(BottleAt(pos).hand, true);
}

void BottleHandler::StopPromptHandAnimation() {
    SetActive(BottleAt(currentJuicePos_).hand, false);
}

void BottleHandler::ResetPrompt(JuicePosition nextPos) {
    // Hides the hand of currentJuicePos_, so it must run before that changes, or the old target's
    // hand would stay on.
    StopPromptHandAnimation();
    currentJuicePos_ = nextPos;
    StartPromptCountdown();
}

void BottleHandler::StartPromptCountdown() {
    // One countdown at a time: a new target restarts it from the full delay.
    promptCountdown.Start(*this, _GamePromptTime, [this] { PlayPromptHandAnimation(currentJuicePos_); });
}

} // namespace Games::BM01
