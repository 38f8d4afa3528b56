/*
 * Turns chest button taps into answer numbers and shows a hint marker when the player takes too
 * long. Initialize must run first, as it stores the wait time and hides the markers;
 * SetNextPromptIndex then picks the marker for each topic and starts the wait.
 */
#include "games/bm08/Bm08GameUIHandler.h"

#include "games/bm08/Bm08Texts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Games::BM08 {

void Bm08GameUIHandler::Initialize(AnswerAction answerAction, float gamePromptTime) {
    gamePromptTime_ = gamePromptTime;
    for (std::size_t i = 0; i < treasureChests.size(); ++i) {
        // A missing button is skipped without shifting the others: if entry 1 is null, entry 2
        // still answers 2.
        if (!treasureChests[i]) continue;
        treasureChests[i]->onClick.Subscribe(*this, [answerAction, index = static_cast<int>(i)] {
            if (answerAction) answerAction(index);
        });
    }
    for (auto* prompt : Prompts)
        if (prompt) prompt->SetActive(false);
}

void Bm08GameUIHandler::FreshTopic() {
    SwitchButtonActive(false);
    SetPromptTextContent(Bm08Texts::Remember());
}

void Bm08GameUIHandler::SwitchButtonActive(bool visible) {
    for (auto* button : treasureChests)
        if (button) button->gameObject().SetActive(visible);
}

void Bm08GameUIHandler::SetNextPromptIndex(int answerIndex) {
    if (currentPrompt_) currentPrompt_->SetActive(false);
    // An index outside Prompts, such as -1, selects no marker; the countdown still runs but shows
    // nothing.
    currentPrompt_ = answerIndex >= 0 && answerIndex < static_cast<int>(Prompts.size())
                         ? Prompts[static_cast<std::size_t>(answerIndex)]
                         : nullptr;
    StartPromptCountdown();
}

void Bm08GameUIHandler::SetPromptTextContent(const std::string& text) {
    if (Text_Prompt) Text_Prompt->SetText(text);
}

void Bm08GameUIHandler::StartPromptCountdown() {
    // The marker is read when the wait ends, not when it starts.
    promptCountdown.Start(*this, gamePromptTime_, [this] {
        if (currentPrompt_) currentPrompt_->SetActive(true);
    });
}

void Bm08GameUIHandler::StopPromptCountdown() {
    promptCountdown.Stop();
}

} // namespace Games::BM08
