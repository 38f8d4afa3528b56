/*
 * Declares the component that shows a level's digits on a list of buttons and sends each tap to
 * one callback, as the digit and not the button's position. The rule manager hands over that
 * callback through Initialize and calls CheckAnswerButton when the row must change.
 */
#pragma once

#include "framework/games/Picture.h"

#include "engine/core/Component.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Button;
class GridLayoutGroup;
class Text;
} // namespace engine::ui

namespace Games::BM15 {

// The row of digit buttons: which digits a level offers, their spacing and their alternating looks.
class Bm15GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(int)>;

    engine::ui::GridLayoutGroup* TopicsGridLayoutGroup = nullptr;
    std::vector<engine::ui::Button*> answerButtonList;
    // Matched to answerButtonList by index; a shorter list or a null entry leaves that button's
    // text unchanged.
    std::vector<engine::ui::Text*> answerTextList;
    Common::Picture answerButtonBackground_orange;
    Common::Picture answerButtonBackground_green;

    void Initialize(AnswerAction answerAction) { answerAction_ = std::move(answerAction); }
    void CheckAnswerButton(int level);
    void SwitchAnswerButtons(const std::vector<int>& openButtonsIndex);
    void SwitchAnswerButtonBackground(engine::ui::Button& answerButton, int index) const;

    [[nodiscard]] const std::vector<int>& shownDigits() const { return shownDigits_; }

private:
    AnswerAction answerAction_;
    std::vector<int> shownDigits_;
    // Keyed by button, so that a button's old tap listener can be ended before it gets a new
    // digit.
    std::unordered_map<engine::ui::Button*, engine::Subscription> answerTaps_;
};

} // namespace Games::BM15
