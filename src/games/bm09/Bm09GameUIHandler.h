#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm09/ShapeType.h"

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Games::BM09 {

// The three shape buttons (Heart, Star, Ballon) and their hint markers, one shown after the hint delay.
class Bm09GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(ShapeType)>;

    std::vector<engine::ui::Button*> answerButtons;
    std::vector<engine::GameObject*> Prompts;

    // Button i answers the shape of value i.
    void Initialize(AnswerAction answerAction, float gamePromptTime);
    // Aims the hint at the answer's marker and starts its wait.
    void SetNextPrompt(ShapeType answerShapeType);
    void StartPromptCountdown();
    void StopPromptCountdown();

    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }
    [[nodiscard]] float _GamePromptTime() const { return gamePromptTime_; }

private:
    engine::GameObject* currentPrompt_ = nullptr;
    float gamePromptTime_ = 0;
    Common::PromptCountdown promptCountdown;
};

} // namespace Games::BM09
