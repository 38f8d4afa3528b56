/*
 * Turns button clicks into operator symbols and lights the right operator's hint after a delay.
 * Initialize comes first, since FreshUI starts the countdown with the prompt time stored there.
 */
#include "games/bm06/Bm06GameUIHandler.h"

#include "games/bm06/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Games::BM06 {

void Bm06GameUIHandler::Initialize(Action answerButtonEvent, float gamePromptTime) {
    for (std::size_t i = 0; i < answerButtons.size() && i < kAllMathematicsSymbols.size(); ++i) {
        // A missing button keeps its slot, so the ones after it still match their symbols.
        if (!answerButtons[i]) continue;
        answerButtons[i]->onClick.Subscribe(*this, [answerButtonEvent, symbol = kAllMathematicsSymbols[i]] {
            if (answerButtonEvent) answerButtonEvent(symbol);
        });
    }
    _GamePromptTime = gamePromptTime;
}

void Bm06GameUIHandler::FreshUI(const TopicData& topicData) {
    // The old hint is hidden before the pointer moves on, or it would stay lit.
    if (currentPrompt_) currentPrompt_->SetActive(false);
    const auto answer = static_cast<std::size_t>(SymbolIndex(topicData.answerSymbol));
    currentPrompt_ = answer < prompts.size() ? prompts[answer] : nullptr;
    StartPromptCountdown();
}

void Bm06GameUIHandler::StartPromptCountdown() {
    promptCountdown.Start(*this, _GamePromptTime, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

} // namespace Games::BM06
