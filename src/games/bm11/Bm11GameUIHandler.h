#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm11/CardSprite.h"
#include "games/bm11/TopicData.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Button;
}
} // namespace engine

namespace Games::BM11 {

// The prompt text, the answer buttons and the hint mark of the button that holds the next card. A
// button answers with the card it carries; a second tap on one button within kTremorSeconds of the
// first is a shaking hand, not an answer, and is dropped.
class Bm11GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(int)>;

    static constexpr double kTremorSeconds = 0.3;

    std::vector<engine::GameObject*> go_prompt;
    engine::LocalizeStringEvent* Text_Prompt = nullptr;
    std::string memorisePromptEntry = "KEY_MEMORISE";
    std::string answerPromptEntry = "KEY_ANSWER";

    void Initialize(std::vector<CardSprite> pokerCards, CardSprite pokerBackground,
                    std::vector<engine::ui::Button*> grp_answerButtons, AnswerAction answerAction,
                    float gamePromptTime);
    // The memorise phase: its prompt, every button showing the back, no hint.
    void UIReset();
    // The answering phase of topicData: its prompt, the cards on the buttons, the hint of the first card.
    void FreshTopic(const TopicData& topicData);
    void FreshUI();
    void SetNextPromptIndex(int answerIndex);
    void StartPromptCountdown();
    void StopPromptCountdown();
    void SetPromptTextContent(const std::string& entry);

    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }
    [[nodiscard]] const std::vector<engine::ui::Button*>& answerButtons() const { return grp_answerButtons_; }

private:
    void Press(std::size_t button, int card);

    std::vector<CardSprite> pokerCards_;
    CardSprite pokerBackground_;
    std::vector<engine::ui::Button*> grp_answerButtons_;
    AnswerAction answerAction_;
    float gamePromptTime_ = 0;
    std::optional<TopicData> topicData_;
    engine::GameObject* currentPrompt_ = nullptr;
    Common::PromptCountdown promptCountdown_;
    std::vector<double> lastPressTimes_;
    std::unordered_map<engine::ui::Button*, engine::Subscription> answerTaps_;
};

} // namespace Games::BM11
