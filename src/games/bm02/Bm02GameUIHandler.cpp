/*
 * Turns button taps into calls on two stored actions and runs the hint hand. The start button
 * swaps the waiting group for the playing group before it calls the start action. Both answer
 * buttons end in Answer, which hides the question and passes on a bool. StartPromptCountdown
 * chooses the hand at once but shows it only when the delay has passed.
 */
#include "games/bm02/Bm02GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Games::BM02 {

void Bm02GameUIHandler::Initialize(StartAction startGame, AnswerAction answerAction, float gamePromptTime) {
    if (Button_Start) Button_Start->onClick.Subscribe(*this, [this] { OnStartButtonClicked(); });
    if (Button_Same) Button_Same->onClick.Subscribe(*this, [this] { OnSameButtonClicked(); });
    if (Button_Different) Button_Different->onClick.Subscribe(*this, [this] { OnDifferentButtonClicked(); });
    _StartGameAction = std::move(startGame);
    _AnswerAction = std::move(answerAction);
    _GamePromptTime = gamePromptTime;
}

void Bm02GameUIHandler::OnStartButtonClicked() {
    if (!startGuard_.TryEnter()) return;
    if (Text_Prompt)
        Text_Prompt->SetText(engine::Localization::GetOr(kPromptTable, kPromptEntry, kPromptFallback));
    if (Group_WaitingUI) Group_WaitingUI->SetActive(false);
    if (Group_PlayingUI) Group_PlayingUI->SetActive(true);
    if (_StartGameAction) _StartGameAction();
}

void Bm02GameUIHandler::OnSameButtonClicked() {
    Answer(true);
}

void Bm02GameUIHandler::OnDifferentButtonClicked() {
    Answer(false);
}

void Bm02GameUIHandler::Answer(bool same) {
    if (Text_Prompt && Text_Prompt->gameObject().activeSelf()) Text_Prompt->gameObject().SetActive(false);
    if (_AnswerAction) _AnswerAction(same);
}

void Bm02GameUIHandler::StartPromptCountdown(bool isSame) {
    // A delay of zero or less means no hints.
    if (_GamePromptTime <= 0) return;
    // The old hand is hidden before the pointer moves on; otherwise it could stay lit over the
    // other button.
    if (currentPromptHand_) currentPromptHand_->SetActive(false);
    currentPromptHand_ = isSame ? PromptHand_Same : PromptHand_Different;
    promptCountdown.Start(*this, _GamePromptTime, [this] {
        if (currentPromptHand_) currentPromptHand_->SetActive(true);
    });
}

void Bm02GameUIHandler::ClearPromptText() {
    if (Text_Prompt) Text_Prompt->SetText("");
}

} // namespace Games::BM02
