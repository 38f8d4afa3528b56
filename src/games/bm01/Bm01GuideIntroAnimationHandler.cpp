/*
 * Plays the guide's drop demo by switching prebuilt objects on and off, while rows_ decides which
 * column each row's drop is in. InitialzeDropPosition has to come first, as it picks the columns
 * the routine then reads and moves on. The routine shows the hand, then lights the bottle and lets
 * the drops fall, for two rounds. It leaves the lights and the last drops on;
 * StopIntroductionAnimation clears them.
 */
#include "games/bm01/Bm01GuideIntroAnimationHandler.h"

#include "games/bm01/JuicePosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM01 {

void Bm01GuideIntroAnimationHandler::InitialzeDropPosition() {
    rows_.SetUp(engine::Random::Range(0, kJuicePositionCount));
    for (int row = 0; row < Bm01DemoRows::kRowCount; ++row)
        ShowDrop(row, rows_.columns()[static_cast<std::size_t>(row)], true);
}

void Bm01GuideIntroAnimationHandler::StartPlayIntroductionAnimation() {
    // Two routines running at once would both advance rows_ and switch the same objects.
    if (introductionAnimation.isRunning()) StopRoutine(introductionAnimation);
    introductionAnimation = StartRoutine(PlayIntroductionAnimation());
    started_ = true;
}

engine::Routine Bm01GuideIntroAnimationHandler::PlayIntroductionAnimation() {
    // With steps of one second, the hand appears after 1 and 3 seconds, and the light and the fall
    // follow after 2 and 4.
    for (int round = 0; round < 2; ++round) {
        co_await engine::Seconds{kStepSeconds};
        PointAtTarget(true);
        co_await engine::Seconds{kStepSeconds};
        LightTargetAndFall();
    }
}

void Bm01GuideIntroAnimationHandler::PointAtTarget(bool shown) {
    if (auto* hand = HandAt(rows_.target())) hand->SetActive(shown);
}

void Bm01GuideIntroAnimationHandler::LightTargetAndFall() {
    // Hand and light belong to the target before the fall, so both are switched before Fall
    // changes target().
    PointAtTarget(false);
    if (auto* light = LightAt(rows_.target())) light->SetActive(true);
    const auto before = rows_.Fall();
    for (int row = 0; row < Bm01DemoRows::kRowCount; ++row) {
        const int old = before[static_cast<std::size_t>(row)],
                  now = rows_.columns()[static_cast<std::size_t>(row)];
        if (old == now) continue;
        // A row has one object per column, so a drop moves by hiding the old one and showing the
        // new: {1, 0, 2} falling to {0, 1, 0} switches two objects in each row.
        ShowDrop(row, old, false);
        ShowDrop(row, now, true);
    }
}

void Bm01GuideIntroAnimationHandler::StopIntroductionAnimation() {
    // The flag stays set after the routine has run out, so a finished demo is cleared as well as
    // one cut short.
    if (!started_) return;
    if (introductionAnimation.isRunning()) StopRoutine(introductionAnimation);
    introductionAnimation = {};
    started_ = false;
    // Sweeps every column, since both rounds may have left a light on and a stopped round may have
    // left its hand showing.
    for (int column = 0; column < kJuicePositionCount; ++column) {
        if (auto* light = LightAt(column)) light->SetActive(false);
        if (auto* hand = HandAt(column)) hand->SetActive(false);
        for (int row = 0; row < Bm01DemoRows::kRowCount; ++row)
            ShowDrop(row, column, false);
    }
}

engine::GameObject* Bm01GuideIntroAnimationHandler::HandAt(int column) const {
    switch (ToJuicePosition(column)) {
    case JuicePosition::Middle:
        return Anim_promptHand_middle;
    case JuicePosition::Right:
        return Anim_promptHand_right;
    case JuicePosition::Left:
        break;
    }
    // Left ends here, as would a value that matches no case, so every path returns a hand.
    return Anim_promptHand_left;
}

engine::GameObject* Bm01GuideIntroAnimationHandler::LightAt(int column) const {
    switch (ToJuicePosition(column)) {
    case JuicePosition::Middle:
        return Anim_bottleLight_middle;
    case JuicePosition::Right:
        return Anim_bottleLight_right;
    case JuicePosition::Left:
        break;
    }
    return Anim_bottleLight_left;
}

const std::vector<engine::GameObject*>& Bm01GuideIntroAnimationHandler::Row(int row) const {
    switch (row) {
    case 0:
        return lt_firstRow;
    case 1:
        return lt_secondRow;
    default:
        return lt_thirdRow;
    }
}

void Bm01GuideIntroAnimationHandler::ShowDrop(int row, int column, bool shown) const {
    const auto& drops = Row(row);
    const auto index = static_cast<std::size_t>(column);
    // A row with too few entries, or a null one, shows nothing in that column.
    if (column >= 0 && index < drops.size() && drops[index]) drops[index]->SetActive(shown);
}

} // namespace Games::BM01
