/*
 * Grows the tower from the total of solved topics and moves it down in fixed steps.
 * SetBuildingFloor turns the total into a floor count, shows the floors, then either marks the
 * tower finished, changes the roof or queues a slide. FixedUpdate carries the queued slide out.
 * Once the last floor is reached, later totals change nothing.
 */
#include "games/bm07/Bm07GameEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Games::BM07 {

namespace {

constexpr int kSolvedTopicsPerFloor = 2;
// Roof pieces show while fewer topics than this are solved.
constexpr int kRoofedTopics = 10;

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

} // namespace

// Nine solved topics give 4 floors and go to the roof step; the tenth gives 5 and starts a slide;
// the eleventh still gives 5, so nothing moves.
void Bm07GameEffectHandler::SetBuildingFloor(int allCorrectAnswer) {
    if (isLastFloor_) return;
    const int amount = allCorrectAnswer / kSolvedTopicsPerFloor;
    DisplayFloors(amount);
    // The second test keeps an empty floor list from counting as a finished tower while the amount
    // is still 0.
    if (amount == static_cast<int>(building_floors.size()) && amount != currentDisplayAmount_) {
        isLastFloor_ = true;
    } else if (allCorrectAnswer < kRoofedTopics) {
        DisplayTop(amount);
    } else if (amount != currentDisplayAmount_) {
        SlideDown();
    }
    currentDisplayAmount_ = amount;
}

void Bm07GameEffectHandler::DisplayFloors(int amount) {
    const auto shown =
        static_cast<std::size_t>(std::clamp(amount, 0, static_cast<int>(building_floors.size())));
    for (std::size_t i = 0; i < shown; ++i)
        Show(building_floors[i], true);
}

void Bm07GameEffectHandler::DisplayTop(int displayFloorAmount) {
    // A tower of 1 to 3 floors wears that roof; from 4 floors on it has none.
    if (displayFloorAmount < 1 || displayFloorAmount > 4) return;
    // With three roofs, an amount of 4 matches no index, so this pass hides the last roof.
    for (std::size_t i = 0; i < building_tops.size(); ++i)
        Show(building_tops[i], static_cast<int>(i) == displayFloorAmount - 1);
}

void Bm07GameEffectHandler::PlayBuildingFinishEffect() {
    Show(buildingFinishEffect, true);
}

void Bm07GameEffectHandler::SwitchAllAnswerCorrect(bool enable) {
    Show(answerPrompt, enable);
}

void Bm07GameEffectHandler::SlideDown() {
    if (!building) return;
    // From where a slide still running would end, so no floor's slide is lost.
    const engine::Vector2 from = slideTarget_.value_or(building->anchoredPosition());
    // Two floors added during one slide add up to -460 from its start at the default offset.
    slideTarget_ = from + engine::Vector2{0, static_cast<float>(buildingMoveDownOffset)};
}

void Bm07GameEffectHandler::FixedUpdate() {
    if (!slideTarget_ || !building) return;
    const engine::Vector2 at = building->anchoredPosition();
    const engine::Vector2 gap = *slideTarget_ - at;
    const float step = static_cast<float>(std::max(buildingMoveDownSpeed, 0));
    // Landing on the target ends the slide without overshoot and also covers a gap of zero, which
    // the division below could not take.
    if (gap.magnitude() <= step) {
        building->SetAnchoredPosition(*slideTarget_);
        slideTarget_.reset();
        return;
    }
    building->SetAnchoredPosition(at + gap / gap.magnitude() * step);
}

} // namespace Games::BM07
