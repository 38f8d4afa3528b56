/*
 * Deals a topic's objects onto the answer buttons in random order and shows a marker at the right
 * one after a delay. FreshUI hides the old layout, picks the new one, ties each button to its
 * object and starts the countdown. The button and prompt lists have to change together, because
 * position k in one stands for the same place in the other.
 */
#include "games/bm04/Bm04GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Games::BM04 {

namespace {

// The picture on the button's card, or the button's own image when it has no card.
engine::ui::Image* ObjectImageOf(engine::ui::Button& button) {
    if (auto* picture = button.gameObject().Find(Bm04GameUIHandler::kObjectImageName))
        return picture->GetComponent<engine::ui::Image>();
    return button.gameObject().GetComponent<engine::ui::Image>();
}

} // namespace

void Bm04GameUIHandler::Initialize(std::vector<Common::Picture> sprites, AnswerAction action,
                                   float gamePromptTime) {
    answerSprites = std::move(sprites);
    answerButtonEvent = std::move(action);
    _GamePromptTime = gamePromptTime;
}

void Bm04GameUIHandler::FreshTopic(const TopicData& topic) {
    topicData = topic;
    FreshUI();
}

void Bm04GameUIHandler::FreshUI() {
    // Both lists are hidden before the pointers change, since only the pointers tell which layout
    // was on screen.
    for (auto* button : *lastAnswer_)
        button->gameObject().SetActive(false);
    for (auto* prompt : *lastPrompt_)
        prompt->SetActive(false);
    if (!topicData) return;
    switch (topicData->libraAmount()) {
    case 1:
        lastAnswer_ = &lt_answer_type1, lastPrompt_ = &lt_prompt_type1;
        break;
    case 2:
        lastAnswer_ = &lt_answer_type2, lastPrompt_ = &lt_prompt_type2;
        break;
    default:
        lastAnswer_ = &lt_answer_type3, lastPrompt_ = &lt_prompt_type3;
        break;
    }
    shownObjects_ = topicData->topicSpriteData;
    // Shuffles a copy, so the chain order inside topicData is kept.
    engine::Random::Shuffle(shownObjects_);
    // Without this, a topic that finds no match below would light the last round's marker.
    currentPrompt_ = nullptr;
    for (std::size_t k = 0; k < lastAnswer_->size() && k < shownObjects_.size(); ++k) {
        auto* button = (*lastAnswer_)[k];
        const TopicSpriteData object = shownObjects_[k];
        button->gameObject().SetActive(true);
        // A negative index becomes a huge unsigned number, so the single upper check below rejects
        // it as well.
        const auto sprite = static_cast<std::size_t>(object.spriteIndex);
        if (auto* image = ObjectImageOf(*button); image && sprite < answerSprites.size())
            answerSprites[sprite].ApplyTo(*image);
        // One tap listener per button: this round's object replaces the last one's.
        answerTaps_[button].End();
        // The object is captured by value, since the loop's own copy is gone by the time of a tap.
        answerTaps_[button] = button->onClick.Subscribe(*this, [this, object] {
            if (answerButtonEvent) answerButtonEvent(object);
        });
        // The match is by weight: if the answer lands on the third button, k is 2 and the third
        // marker is kept.
        if (object.weight == topicData->AnswerData.weight && k < lastPrompt_->size())
            currentPrompt_ = (*lastPrompt_)[k];
    }
    StartPromptCountdown();
}

void Bm04GameUIHandler::StartPromptCountdown() {
    // The marker is looked up when the delay ends, not when the countdown starts.
    promptCountdown.Start(*this, _GamePromptTime, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

} // namespace Games::BM04
