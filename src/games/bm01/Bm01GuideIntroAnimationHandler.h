#pragma once

#include "games/bm01/Bm01DemoRows.h"

#include "engine/core/Component.h"
#include "engine/routine/RoutineHandle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Games::BM01 {

// The guide's demo: three rows of drops above three bottles; a hand points at the target bottle, the
// bottle lights and the drops fall, twice.
class Bm01GuideIntroAnimationHandler : public engine::Component {
public:
    static constexpr double kStepSeconds = 1.0;

    engine::GameObject* Anim_bottleLight_left = nullptr;
    engine::GameObject* Anim_bottleLight_middle = nullptr;
    engine::GameObject* Anim_bottleLight_right = nullptr;
    engine::GameObject* Anim_promptHand_left = nullptr;
    engine::GameObject* Anim_promptHand_middle = nullptr;
    engine::GameObject* Anim_promptHand_right = nullptr;
    std::vector<engine::GameObject*> lt_firstRow;
    std::vector<engine::GameObject*> lt_secondRow;
    std::vector<engine::GameObject*> lt_thirdRow;

    // Draws the third row's column; the other two follow from it. Shows the three drops.
    void InitialzeDropPosition();
    void StartPlayIntroductionAnimation();
    // Stops a started demo and clears its drops, lights and hand.
    void StopIntroductionAnimation();

    [[nodiscard]] const Bm01DemoRows& rows() const { return rows_; }
    [[nodiscard]] bool isPlaying() const { return introductionAnimation.isRunning(); }

private:
    engine::Routine PlayIntroductionAnimation();
    void PointAtTarget(bool shown);
    void LightTargetAndFall();
    [[nodiscard]] engine::GameObject* HandAt(int column) const;
    [[nodiscard]] engine::GameObject* LightAt(int column) const;
    [[nodiscard]] const std::vector<engine::GameObject*>& Row(int row) const;
    void ShowDrop(int row, int column, bool shown) const;

    Bm01DemoRows rows_;
    engine::RoutineHandle introductionAnimation;
    bool started_ = false;
};

} // namespace Games::BM01
