/*
 * Shows the layout that fits the number of answers, fills its buttons and times the hint. The
 * button whose word equals the topic's answer supplies the hint object, which stays hidden until
 * the countdown ends. FreshTopic stores the answer word first, since FreshUI compares the records
 * against it.
 */
#include "games/bm05/Bm05GameUIHandler.h"

#include "games/bm05/TopicData.h"

#include "engine/core/GameObject.h"

namespace Games::BM05 {

void Bm05GameUIHandler::Initialize(const std::vector<engine::ui::Color>& colors,
                                   const std::vector<Common::Picture>& pigments,
                                   AnswerButton::Action answerButtonEvent, float gamePromptTime) {
    for (const auto* layout : {&lt_answer_type1, &lt_answer_type2, &lt_answer_type3, &lt_answer_type4})
        for (auto* button : *layout)
            if (button) button->Initialize(pigments, colors, answerButtonEvent);
    _GamePromptTime = gamePromptTime;
}

void Bm05GameUIHandler::FreshTopic(const TopicData& topicData) {
    answerWord_ = topicData.AnswerWord();
    FreshUI(topicData.answerButtonDatas);
}

void Bm05GameUIHandler::FreshUI(const std::vector<TopicUIData>& topicUIDatas) {
    // Hides the last layout before choosing the next; when both are the same one, its buttons are
    // switched on again below.
    for (auto* button : lastAnswer_) {
        if (button->go_prompt) button->go_prompt->SetActive(false);
        button->gameObject().SetActive(false);
    }
    lastAnswer_ = LayoutFor(topicUIDatas.size());
    currentPrompt_ = nullptr;
    for (std::size_t k = 0; k < lastAnswer_.size(); ++k) {
        auto* button = lastAnswer_[k];
        button->gameObject().SetActive(true);
        if (k >= topicUIDatas.size()) continue;
        button->SetUI(topicUIDatas[k]);
        // Compares colour names, not the translated words on show.
        if (topicUIDatas[k].word == answerWord_) currentPrompt_ = button->go_prompt;
    }
    StartPromptCountdown();
}

void Bm05GameUIHandler::StartPromptCountdown() {
    // The callback looks up currentPrompt_ when it fires, so it lights the hint of the topic then
    // on show, or nothing if no word matched.
    promptCountdown.Start(*this, _GamePromptTime, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

const std::vector<AnswerButton*>& Bm05GameUIHandler::LayoutFor(std::size_t amount) const {
    switch (amount) {
    case 4:
        return lt_answer_type1;
    case 5:
        return lt_answer_type2;
    case 6:
        return lt_answer_type3;
    // Seven records land here, as does an amount that no layout is made for.
    default:
        return lt_answer_type4;
    }
}

} // namespace Games::BM05
