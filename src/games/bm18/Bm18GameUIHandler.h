#pragma once

#include "games/bm18/FruitType.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Games::BM18 {

class TopicData;

// The answer buttons, one per fruit, in a row that closes up over the kinds not shown, and the fault
// mark on each.
class Bm18GameUIHandler : public engine::Component {
public:
    static constexpr double kFaultSeconds = 1;

    // In FruitType order.
    std::vector<engine::ui::Button*> answerButtons;
    std::vector<engine::GameObject*> faultPrompts;

    void Initialize(std::function<void(FruitType)> answerAction);
    // Shows the button of every kind on the boards.
    void SetNewTopicUI(const TopicData& topicData);
    // The fault mark of the fruit for a second; each press has its own second.
    void ShowFaultPrompt(FruitType faultType);
    void InactiveAllAnswerButtons();

private:
    engine::Routine HideLater(engine::GameObject* mark);
};

} // namespace Games::BM18
