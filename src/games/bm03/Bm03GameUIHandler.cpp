/*
 * Turns taps on the colour and tie buttons into colour answers, shuffles the colour buttons and
 * times the hint. Initialize comes first, since it stores the callback and the delay. After that
 * ChangeTopic brings the answer colour, and ChangeTopicRefreshUI moves the buttons and restarts
 * the wait.
 */
#include "games/bm03/Bm03GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Games::BM03 {

void Bm03GameUIHandler::Initialize(Action answer, float gamePromptTime) {
    answer_ = std::move(answer);
    _GamePromptTime = gamePromptTime;
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        // A missing button is skipped but keeps its index, so the later ones still report their
        // own colour.
        if (!answerButtons[i]) continue;
        const auto color = static_cast<HandSignalColorType>(i);
        answerButtons[i]->onClick.Subscribe(*this, [this, color] {
            engine::Log::Info(engine::Format::Template("是{0}顏色", HandSignalColorName(color)));
            if (answer_) answer_(color);
        });
    }
    if (btn_tie)
        btn_tie->onClick.Subscribe(*this, [this] {
            if (answer_) answer_(HandSignalColorType::None);
        });
}

void Bm03GameUIHandler::ChangeTopicRefreshUI() {
    MessAnswerButtonsPosition();
    // StartPromptCountdown returns early when the delay is 0 or less, so old hints are cleared
    // here.
    SetAllPromptDefault();
    StartPromptCountdown();
}

std::vector<std::size_t> Bm03GameUIHandler::DrawPlaces(std::size_t buttons, std::size_t places,
                                                       const Draw& draw) {
    std::vector<std::size_t> left(places);
    for (std::size_t i = 0; i < places; ++i)
        left[i] = i;
    std::vector<std::size_t> taken;
    for (std::size_t button = 0; button < buttons && !left.empty(); ++button) {
        // Each pick counts within the places still left: with four places, draws of 2, 0, 1, 0
        // give 2, 0, 3, 1. With fewer places than buttons the result is shorter.
        const auto pick = static_cast<std::size_t>(draw(0, static_cast<int>(left.size())));
        taken.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return taken;
}

void Bm03GameUIHandler::MessAnswerButtonsPosition() {
    const auto places = DrawPlaces(answerButtons.size(), answerButtonPositions.size(),
                                   [](int min, int max) { return engine::Random::Range(min, max); });
    // The buttons move but the lists keep their order, so clicks and hint markers still match by
    // colour.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (answerButtons[i])
            answerButtons[i]->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
                answerButtonPositions[places[i]]);
}

void Bm03GameUIHandler::SetAllPromptDefault() {
    promptCountdown.Stop();
    for (auto* prompt : answerButtonPrompts)
        if (prompt) prompt->SetActive(false);
}

void Bm03GameUIHandler::StartPromptCountdown() {
    if (_GamePromptTime <= 0) return;
    SetAllPromptDefault();
    // answerColor_ is read when the delay ends, not when it starts.
    promptCountdown.Start(*this, _GamePromptTime, [this] { ShowPrompt(AnswerIndex(answerColor_)); });
}

void Bm03GameUIHandler::ShowPrompt(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (at < answerButtonPrompts.size() && answerButtonPrompts[at]) answerButtonPrompts[at]->SetActive(true);
}

} // namespace Games::BM03
