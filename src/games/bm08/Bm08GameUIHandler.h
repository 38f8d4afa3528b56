#pragma once

#include "framework/games/PromptCountdown.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Games::BM08 {

// The four chest buttons, each with its hint marker, and the instruction line.
class Bm08GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(int)>;

    std::vector<engine::ui::Button*> treasureChests;
    std::vector<engine::GameObject*> Prompts;
    engine::ui::Text* Text_Prompt = nullptr;

    // Button i answers chest i.
    void Initialize(AnswerAction answerAction, float gamePromptTime);
    // Buttons hidden; the line asks the player to watch the gem.
    void FreshTopic();
    void SwitchButtonActive(bool visible);
    // Hides the previous marker and starts the wait of the answer's marker.
    void SetNextPromptIndex(int answerIndex);
    void SetPromptTextContent(const std::string& text);
    void StartPromptCountdown();
    // Stops the wait; a marker already shown stays until the next SetNextPromptIndex.
    void StopPromptCountdown();

    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }
    [[nodiscard]] float _GamePromptTime() const { return gamePromptTime_; }

private:
    engine::GameObject* currentPrompt_ = nullptr;
    float gamePromptTime_ = 0;
    Common::PromptCountdown promptCountdown;
};

} // namespace Games::BM08
