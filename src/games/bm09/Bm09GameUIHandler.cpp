/*
 * Connects the answer buttons to a callback and reveals one hint marker when the player takes too
 * long. Initialize stores the delay and must run before SetNextPrompt, which picks the marker and
 * starts the countdown.
 */
#include "games/bm09/Bm09GameUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Games::BM09 {

void Bm09GameUIHandler::Initialize(AnswerAction answerAction, float gamePromptTime) {
    gamePromptTime_ = gamePromptTime;
    // Extra buttons get no action, and a null entry is skipped without shifting the other shapes.
    for (std::size_t i = 0; i < answerButtons.size() && i < kAllShapeTypes.size(); ++i) {
        if (!answerButtons[i]) continue;
        answerButtons[i]->onClick.Subscribe(*this, [answerAction, shape = kAllShapeTypes[i]] {
            if (answerAction) answerAction(shape);
        });
    }
    for (auto* prompt : Prompts)
        if (prompt) prompt->SetActive(false);
}

void Bm09GameUIHandler::SetNextPrompt(ShapeType answerShapeType) {
    const auto index = static_cast<std::size_t>(answerShapeType);
    currentPrompt_ = index < Prompts.size() ? Prompts[index] : nullptr;
    StartPromptCountdown();
}

void Bm09GameUIHandler::StartPromptCountdown() {
    promptCountdown.Start(*this, gamePromptTime_, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

void Bm09GameUIHandler::StopPromptCountdown() {
    // Covers both cases: a pending hint is cancelled, a visible one hidden.
    promptCountdown.Stop();
    if (currentPrompt_) currentPrompt_->SetActive(false);
}

} // namespace Games::BM09
