/*
 * Links the answer buttons to the rule manager and shows only the fruits of the current question.
 * Buttons and fault marks are both indexed by the FruitType number, so each list must follow the
 * enum's order. A mark appears on a wrong press and goes after kFaultSeconds, or sooner when the
 * question changes.
 */
#include "games/bm18/Bm18GameUIHandler.h"

#include "games/bm18/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Games::BM18 {

void Bm18GameUIHandler::Initialize(std::function<void(FruitType)> answerAction) {
    // Too few buttons are only logged; those present still work.
    if (answerButtons.size() < static_cast<std::size_t>(kFruitTypeCount))
        engine::Log::Error("水果的作答按鈕不足 " + std::to_string(kFruitTypeCount) + " 個");
    for (std::size_t i = 0; i < answerButtons.size(); ++i)
        if (auto* button = answerButtons[i])
            button->onClick.Subscribe(
                *this, [answerAction, fruit = static_cast<FruitType>(i)] { answerAction(fruit); });
}

void Bm18GameUIHandler::SetNewTopicUI(const TopicData& topicData) {
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        // A button whose fruit is not in the question is hidden, even if the last question showed
        // it.
        const bool shown = std::find(topicData.topicFruitTypes.begin(), topicData.topicFruitTypes.end(),
                                     static_cast<FruitType>(i)) != topicData.topicFruitTypes.end();
        if (answerButtons[i]) answerButtons[i]->gameObject().SetActive(shown);
    }
}

void Bm18GameUIHandler::ShowFaultPrompt(FruitType faultType) {
    const auto index = static_cast<std::size_t>(faultType);
    // A fruit without a mark is skipped, so the wrong answer still counts but shows nothing.
    if (index >= faultPrompts.size() || !faultPrompts[index]) return;
    faultPrompts[index]->SetActive(true);
    StartRoutine(HideLater(faultPrompts[index]));
}

engine::Routine Bm18GameUIHandler::HideLater(engine::GameObject* mark) {
    co_await engine::Seconds{kFaultSeconds};
    mark->SetActive(false);
}

void Bm18GameUIHandler::InactiveAllAnswerButtons() {
    for (auto* button : answerButtons)
        if (button) button->gameObject().SetActive(false);
    // Keeps a mark from the last question from showing on the next.
    for (auto* mark : faultPrompts)
        if (mark) mark->SetActive(false);
}

} // namespace Games::BM18
