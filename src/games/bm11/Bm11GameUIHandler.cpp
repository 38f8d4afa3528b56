/*
 * Switches the answer buttons and prompt text between the memorise and answering phases, filters
 * taps and delays the hint mark. Initialize has to come first, as it supplies the buttons, the
 * card looks and the answer callback. FreshTopic stores its own copy of the question, which
 * FreshUI and SetNextPromptIndex then read. A tap goes through Press to the callback, while a hint
 * waits for the countdown.
 */
#include "games/bm11/Bm11GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <limits>

namespace Games::BM11 {

void Bm11GameUIHandler::Initialize(std::vector<CardSprite> pokerCards, CardSprite pokerBackground,
                                   std::vector<engine::ui::Button*> grp_answerButtons,
                                   AnswerAction answerAction, float gamePromptTime) {
    pokerCards_ = std::move(pokerCards);
    pokerBackground_ = std::move(pokerBackground);
    grp_answerButtons_ = std::move(grp_answerButtons);
    answerAction_ = std::move(answerAction);
    gamePromptTime_ = gamePromptTime;
    // Minus infinity makes the gap before a button's first tap infinite, so that tap cannot count
    // as a tremor even when the clock is still near 0.
    lastPressTimes_.assign(grp_answerButtons_.size(), -std::numeric_limits<double>::infinity());
}

void Bm11GameUIHandler::UIReset() {
    SetPromptTextContent(memorisePromptEntry);
    for (auto* button : grp_answerButtons_)
        if (auto* image = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr)
            pokerBackground_.ApplyTo(*image);
    for (auto* prompt : go_prompt)
        if (prompt) prompt->SetActive(false);
}

void Bm11GameUIHandler::FreshTopic(const TopicData& topicData) {
    topicData_ = topicData;
    SetPromptTextContent(answerPromptEntry);
    FreshUI();
    SetNextPromptIndex(0);
}

void Bm11GameUIHandler::FreshUI() {
    if (!topicData_) return;
    for (std::size_t i = 0; i < grp_answerButtons_.size(); ++i) {
        auto* button = grp_answerButtons_[i];
        if (!button) continue;
        // One tap listener per button, for this topic's card; a button with no card has none.
        answerTaps_[button].End();
        if (i >= topicData_->buttonData.size()) continue;
        const int card = topicData_->buttonData[i];
        // A card number outside the deck leaves the picture as it was, but the tap is still
        // subscribed below and reports that number.
        if (auto* image = button->gameObject().GetComponent<engine::ui::Image>();
            image && card >= 0 && static_cast<std::size_t>(card) < pokerCards_.size())
            pokerCards_[static_cast<std::size_t>(card)].ApplyTo(*image);
        answerTaps_[button] = button->onClick.Subscribe(*this, [this, i, card] { Press(i, card); });
    }
}

void Bm11GameUIHandler::Press(std::size_t button, int card) {
    const double now = engine::Time::unscaledTime();
    if (button < lastPressTimes_.size()) {
        const bool tremor = now - lastPressTimes_[button] < kTremorSeconds;
        // The time is stored for a dropped tap too, so the window runs from the latest tap: with
        // taps at 0, 0.2 and 0.4 s the third is also dropped, being 0.2 s after the second.
        lastPressTimes_[button] = now;
        if (tremor) {
            engine::Log::Info("同一張牌連續點擊，視為手抖，不計作答");
            return;
        }
    }
    if (answerAction_) answerAction_(card);
}

// Goes from answer index to card to button: with row cards 7, 2, 9, 4 and buttons 4, 9, 2, 7,
// index 1 means card 2, so go_prompt[2] is chosen. An index past the row chooses no mark, and the
// countdown then ends without showing one.
void Bm11GameUIHandler::SetNextPromptIndex(int answerIndex) {
    if (currentPrompt_) currentPrompt_->SetActive(false);
    currentPrompt_ = nullptr;
    if (topicData_ && answerIndex >= 0 &&
        static_cast<std::size_t>(answerIndex) < topicData_->topicData.size()) {
        const int button =
            topicData_->ButtonIndexOf(topicData_->topicData[static_cast<std::size_t>(answerIndex)]);
        if (button >= 0 && static_cast<std::size_t>(button) < go_prompt.size())
            currentPrompt_ = go_prompt[static_cast<std::size_t>(button)];
    }
    StartPromptCountdown();
}

void Bm11GameUIHandler::StartPromptCountdown() {
    promptCountdown_.Start(*this, gamePromptTime_, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

void Bm11GameUIHandler::StopPromptCountdown() {
    promptCountdown_.Stop();
}

void Bm11GameUIHandler::SetPromptTextContent(const std::string& entry) {
    if (Text_Prompt) Text_Prompt->SetEntry(entry);
}

} // namespace Games::BM11
