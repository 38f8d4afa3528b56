#pragma once

#include "engine/automation/ScriptDriver.h"

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// What the app asks of a monkey's run, event after event: at most one game and one result screen
// loaded, nothing under a running game answering a tap, no screen without a way on for long; at the end,
// every session record on disk readable and in its player's CSV report. It also lends the back press:
// the topmost screen's way back (a back, close, cancel or home button).
class MonkeyWatch {
public:
    void Attach(engine::automation::AutomationHooks& hooks);

    [[nodiscard]] std::string AfterEvent();
    [[nodiscard]] static std::string AtTheEnd();
    static std::string Back();

private:
    [[nodiscard]] static std::string TwoOfAKind();
    [[nodiscard]] std::string AnswerUnderTheGame();
    [[nodiscard]] std::string StuckScreen();

    // The engine's list of the controls on the screen, kept from the hooks.
    std::function<std::vector<std::pair<float, float>>()> controlPoints_;
    std::mt19937 points_{1};
    double stuckSince_ = -1;
};
