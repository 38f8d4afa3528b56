/*
 * Turns a level into a row of digit buttons: CheckAnswerButton sets the gap and passes on the
 * level's digits, and each digit goes to the button at the same position in the list. Level 1 puts
 * 0, 2 and 4 on the first three buttons with a spacing of 200 and hides the rest.
 */
#include "games/bm15/Bm15GameUIHandler.h"

#include "games/bm15/Bm15Levels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Games::BM15 {

void Bm15GameUIHandler::CheckAnswerButton(int level) {
    if (TopicsGridLayoutGroup) TopicsGridLayoutGroup->SetSpacing({Bm15Levels::ButtonSpacing(level), 0});
    SwitchAnswerButtons(Bm15Levels::DigitRow(level));
}

void Bm15GameUIHandler::SwitchAnswerButtons(const std::vector<int>& openButtonsIndex) {
    shownDigits_.clear();
    for (std::size_t i = 0; i < answerButtonList.size(); ++i) {
        auto* button = answerButtonList[i];
        if (!button) continue;
        const bool shown = i < openButtonsIndex.size();
        button->gameObject().SetActive(shown);
        if (!shown) continue;
        const int digit = openButtonsIndex[i];
        shownDigits_.push_back(digit);
        // One tap listener per button, for the digit it shows now.
        answerTaps_[button].End();
        // The digit is captured by value, but answerAction_ is read at the tap, so a later
        // Initialize takes effect without new subscriptions.
        answerTaps_[button] = button->onClick.Subscribe(*this, [this, digit] {
            if (answerAction_) answerAction_(digit);
        });
        SwitchAnswerButtonBackground(*button, static_cast<int>(i));
        if (i < answerTextList.size() && answerTextList[i]) answerTextList[i]->SetText(std::to_string(digit));
    }
}

// The colour goes by position, not by digit: the row 0, 2, 4 is green, orange, green.
void Bm15GameUIHandler::SwitchAnswerButtonBackground(engine::ui::Button& answerButton, int index) const {
    if (auto* image = answerButton.gameObject().GetComponent<engine::ui::Image>())
        (index % 2 == 0 ? answerButtonBackground_green : answerButtonBackground_orange).ApplyTo(*image);
}

} // namespace Games::BM15
