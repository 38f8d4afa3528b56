/*
 * Plays the example question as an endless routine on the component passed to StartAnimation,
 * dealing a new topic each round. One round takes 20 seconds: 2 before the deal, 3 to memorise, 2
 * with the answers open, 11 for the four picks and 2 at the end. The marks and images are shared
 * between runs, so a restart has to stop the old routine before it resets them.
 */
#include "games/bm11/CardOrderDemo.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Image.h"

namespace Games::BM11 {

void CardOrderDemo::StartAnimation(engine::Component& owner) {
    // The routine is stopped through the component that started it, which may differ from the new
    // owner. Stopped midway, it does not reach its own cleanup, so the backs and marks are reset
    // here.
    if (owner_ && introductionAni_.isRunning()) {
        owner_->StopRoutine(introductionAni_);
        ShowBack(img_topics, pokerQuestionBackground);
        ShowBack(img_answer, pokerQuestionBackground);
        ClearMarks();
    }
    owner_ = &owner;
    introductionAni_ = owner.StartRoutine(Animation());
}

void CardOrderDemo::ClearMarks() {
    for (auto* prompt : go_prompt)
        if (prompt) prompt->SetActive(false);
    for (auto* tick : go_correctPrompt)
        if (tick) tick->SetActive(false);
    if (go_allCorrect) go_allCorrect->SetActive(false);
    currentPrompt_ = nullptr;
}

engine::Routine CardOrderDemo::Animation() {
    for (;;) {
        co_await engine::Seconds{2};
        // The all-correct mark from the previous round goes away here, not at the end of that
        // round, so it stays up for 2 + 2 = 4 seconds.
        if (go_allCorrect) go_allCorrect->SetActive(false);
        topic_.emplace(static_cast<int>(pokerCards.size()), kPlaces, kAnswerCards);
        ShowBack(img_answer, pokerCardBackground);
        ShowCards(img_topics, topic_->topicData);
        co_await engine::Seconds{3};

        ShowBack(img_topics, pokerQuestionBackground);
        ShowCards(img_answer, topic_->buttonData);
        currentPrompt_ = go_prompt.empty() ? nullptr : go_prompt.front();
        co_await engine::Seconds{2};

        for (int i = 0; i < kPlaces; ++i) {
            const int button = topic_->ButtonIndexOf(topic_->topicData[static_cast<std::size_t>(i)]);
            SetPrompt(button >= 0 && static_cast<std::size_t>(button) < go_prompt.size()
                          ? go_prompt[static_cast<std::size_t>(button)]
                          : nullptr);
            co_await engine::Seconds{1};
            const auto place = static_cast<std::size_t>(i);
            if (place < img_topics.size() && img_topics[place])
                pokerCards[static_cast<std::size_t>(topic_->topicData[place])].ApplyTo(*img_topics[place]);
            if (place < go_correctPrompt.size() && go_correctPrompt[place])
                go_correctPrompt[place]->SetActive(true);
            // The last pick waits 1 second instead of 2, as no further pick follows.
            co_await engine::Seconds{i + 1 < kPlaces ? 2.0 : 1.0};
        }
        ClearMarks();
        if (go_allCorrect) go_allCorrect->SetActive(true);
        co_await engine::Seconds{2};
    }
}

// The old mark is hidden before the new one is shown, so passing the same mark again leaves it
// visible; null just hides the old one.
void CardOrderDemo::SetPrompt(engine::GameObject* prompt) {
    if (currentPrompt_) currentPrompt_->SetActive(false);
    currentPrompt_ = prompt;
    if (currentPrompt_) currentPrompt_->SetActive(true);
}

void CardOrderDemo::ShowCards(const std::vector<engine::ui::Image*>& images,
                              const std::vector<int>& cards) const {
    for (std::size_t i = 0; i < images.size() && i < cards.size(); ++i) {
        // A negative card turns into a huge unsigned number, so the single upper check below
        // rejects it too.
        const auto card = static_cast<std::size_t>(cards[i]);
        if (images[i] && card < pokerCards.size()) pokerCards[card].ApplyTo(*images[i]);
    }
}

void CardOrderDemo::ShowBack(const std::vector<engine::ui::Image*>& images, const CardSprite& back) const {
    for (auto* image : images)
        if (image) back.ApplyTo(*image);
}

} // namespace Games::BM11
