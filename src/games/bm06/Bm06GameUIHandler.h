#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm06/MathematicsSymbol.h"

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Games::BM06 {

class TopicData;

// The four operator buttons and the hint that marks the right one once the player has waited.
class Bm06GameUIHandler : public engine::Component {
public:
    using Action = std::function<void(MathematicsSymbol)>;

    // In MathematicsSymbol order, as are the hint markers.
    std::vector<engine::ui::Button*> answerButtons;
    std::vector<engine::GameObject*> prompts;

    void Initialize(Action answerButtonEvent, float gamePromptTime);
    void FreshTopic(const TopicData& topicData) { FreshUI(topicData); }
    void FreshUI(const TopicData& topicData);
    void StartPromptCountdown();

    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }
    [[nodiscard]] float gamePromptTime() const { return _GamePromptTime; }

private:
    float _GamePromptTime = 0;
    Common::PromptCountdown promptCountdown;
    engine::GameObject* currentPrompt_ = nullptr;
};

} // namespace Games::BM06
