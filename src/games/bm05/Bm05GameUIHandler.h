#pragma once

#include "framework/games/PromptCountdown.h"
#include "games/bm05/AnswerButton.h"

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Games::BM05 {

class TopicData;

// The answer buttons: four layouts of 4 to 7 buttons, the one in use shown per topic, and the hint
// that marks the right button once the player has waited the hint delay.
class Bm05GameUIHandler : public engine::Component {
public:
    std::vector<AnswerButton*> lt_answer_type1;
    std::vector<AnswerButton*> lt_answer_type2;
    std::vector<AnswerButton*> lt_answer_type3;
    std::vector<AnswerButton*> lt_answer_type4;

    void Initialize(const std::vector<engine::ui::Color>& colors,
                    const std::vector<Common::Picture>& pigments, AnswerButton::Action answerButtonEvent,
                    float gamePromptTime);
    void FreshTopic(const TopicData& topicData);
    void FreshUI(const std::vector<TopicUIData>& topicUIDatas);
    void StartPromptCountdown();

    [[nodiscard]] const std::vector<AnswerButton*>& lastAnswer() const { return lastAnswer_; }
    [[nodiscard]] engine::GameObject* currentPrompt() const { return currentPrompt_; }
    [[nodiscard]] float gamePromptTime() const { return _GamePromptTime; }

private:
    [[nodiscard]] const std::vector<AnswerButton*>& LayoutFor(std::size_t amount) const;

    std::string answerWord_;
    float _GamePromptTime = 0;
    Common::PromptCountdown promptCountdown;
    std::vector<AnswerButton*> lastAnswer_;
    engine::GameObject* currentPrompt_ = nullptr;
};

} // namespace Games::BM05
