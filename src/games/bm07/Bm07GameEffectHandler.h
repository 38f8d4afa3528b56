#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Vector2.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace Games::BM07 {

// The tower beside the sky: one floor per two solved topics, a roof on the first three, then the tower
// slides down as it grows so its top stays in view; the banner celebrates a solved topic.
class Bm07GameEffectHandler : public engine::Component {
public:
    engine::GameObject* answerPrompt = nullptr;
    // Bottom first, hidden at start.
    std::vector<engine::GameObject*> building_floors;
    // The roofs of a one-, two- and three-floor tower, hidden at start.
    std::vector<engine::GameObject*> building_tops;
    engine::GameObject* buildingFinishEffect = nullptr;
    engine::RectTransform* building = nullptr;
    // Local units per new floor, and units per fixed step.
    int buildingMoveDownOffset = -230;
    int buildingMoveDownSpeed = 1;

    void SetBuildingFloor(int allCorrectAnswer);
    void DisplayFloors(int amount);
    void DisplayTop(int displayFloorAmount);
    void PlayBuildingFinishEffect();
    void SwitchAllAnswerCorrect(bool enable);

    [[nodiscard]] int currentDisplayAmount() const { return currentDisplayAmount_; }
    [[nodiscard]] bool isLastFloor() const { return isLastFloor_; }
    [[nodiscard]] bool isSliding() const { return slideTarget_.has_value(); }

    void FixedUpdate() override;

private:
    void SlideDown();

    int currentDisplayAmount_ = 0;
    bool isLastFloor_ = false;
    std::optional<engine::Vector2> slideTarget_;
};

} // namespace Games::BM07
