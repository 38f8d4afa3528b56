/*
 * Runs the random-input monkey against a one-button screen and checks how it reports faults,
 * replays, ends and repeats. The fixture supplies the hooks: pointer events go to the real event
 * system, while relaunch and the app check are small lambdas over counters. A run returns an empty
 * string when it passes and the fault's text otherwise. The events it sent can be read back as
 * script lines, which the ordinary parser and driver can play.
 */
#include "engine/automation/Monkey.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"

#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using engine::automation::AutomationHooks;
using engine::automation::Monkey;
using ::testing::HasSubstr;

// One screen with one button; each press counts, and the app's check fails from the third press on.
class MonkeyTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Zeroed here and not just at the declaration, because a test compares the count of a
        // first run with that of its replay.
        presses = 0;
        auto& canvas = engine::ui::MakeCanvas(NewScene("Screen"), "Canvas");
        auto& button = engine::ui::MakeButton(canvas, "Button", "Press", {200, 200, 400, 200});
        button.onClick.Bind([this] {
            // The count goes up before either flag is looked at, so the error is logged on press
            // two and the quit below happens on press one.
            if (++presses == 2 && logOnSecondPress) engine::Log::Error("the second press went wrong");
            if (presses == 1 && quitOnFirstPress) engine().Quit();
        });
        hooks.pointerDown = engine::ui::EventSystem::PointerDown;
        hooks.pointerMove = engine::ui::EventSystem::PointerMove;
        hooks.pointerUp = engine::ui::EventSystem::PointerUp;
        relaunches = 0;
        hooks.relaunch = [this] { ++relaunches; };
        // The middle of the button, which spans 200 to 600 across and 200 to 400 down, so an event
        // aimed at this point hits it.
        hooks.controlPoints = [] { return std::vector<std::pair<float, float>>{{400, 300}}; };
        // An empty string means the app is fine. Any other text is the fault the monkey reports.
        hooks.monkeyCheck = [this] {
            return presses >= 3 ? "pressed " + std::to_string(presses) + " times" : "";
        };
    }

    AutomationHooks hooks;
    int presses = 0;
    bool logOnSecondPress = false;
    bool quitOnFirstPress = false;
    int relaunches = 0;
};

TEST_F(MonkeyTest, AFailingSeedNamesTheEventAndItsEventsReplayToTheSameFault) {
    // Also when the app quit on the way and was started again.
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the first press quits the app" : "no quit");
        Restart();
        quitOnFirstPress = quits;
        Monkey monkey(engine(), hooks, 7);
        const std::string fault = monkey.Run(500);
        ASSERT_THAT(fault, HasSubstr("pressed 3 times"));
        EXPECT_THAT(fault, HasSubstr("after event " + std::to_string(monkey.eventsSent())));
        EXPECT_EQ(monkey.relaunches(), quits ? 1 : 0);
        // Kept before the restart, as the replay has to arrive at the same number.
        const int pressesSeen = presses;

        std::string script;
        for (const std::string& line : monkey.script())
            script += line + "\n";
        Restart();
        quitOnFirstPress = quits;
        const auto parsed = engine::automation::ScriptParser::Parse(script);
        ASSERT_EQ(parsed.error, "");
        // Without the check, the replay is judged by its press and relaunch counts alone.
        hooks.monkeyCheck = {};
        engine::automation::ScriptDriver driver(engine(), hooks);
        EXPECT_EQ(driver.Run(parsed.commands).exitCode, 0);
        EXPECT_EQ(presses, pressesSeen);
        // The relaunch has to be part of the replayed script, or the presses sent after the quit
        // would not be counted.
        EXPECT_EQ(relaunches, quits ? 1 : 0);
    }
}

TEST_F(MonkeyTest, AnErrorLineFailsTheRunUnlessItIsExpected) {
    logOnSecondPress = true;
    // With the fixture's check left in, the third press would end the run with a fault of its own.
    hooks.monkeyCheck = {};
    EXPECT_THAT(Monkey(engine(), hooks, 7).Run(500),
                HasSubstr("an error in the log: the second press went wrong"));

    Restart();
    logOnSecondPress = true;
    hooks.monkeyCheck = {};
    // A part of the message is enough: "second press" covers "the second press went wrong".
    hooks.expectedErrors = {"second press"};
    EXPECT_EQ(Monkey(engine(), hooks, 7).Run(500), "");
    // More than two presses prove that the run got past the logged error, and did not pass by
    // never reaching it.
    EXPECT_GT(presses, 2);
}

TEST_F(MonkeyTest, AtTheEndBackPressesMustLeadHome) {
    hooks.monkeyCheck = {};
    int backPresses = 0;
    // The hook just counts, and awayFromHome reads the same counter: it names "Dialog" for counts
    // 0 to 2 and is empty from 3 on.
    hooks.back = [&backPresses] {
        ++backPresses;
        return std::string();
    };
    // Home after three back presses: the run passes.
    hooks.awayFromHome = [&backPresses] { return backPresses >= 3 ? std::string() : std::string("Dialog"); };
    Monkey leaves(engine(), hooks, 5);
    EXPECT_EQ(leaves.Run(10), "");
    EXPECT_EQ(leaves.script().back(), "frames 60");

    // Never home: the run fails and says where it was stuck.
    hooks.awayFromHome = [] { return std::string("Dialog"); };
    EXPECT_THAT(Monkey(engine(), hooks, 5).Run(10),
                HasSubstr("20 back presses did not lead home from Dialog"));
}

TEST_F(MonkeyTest, TheSameSeedSendsTheSameEvents) {
    hooks.monkeyCheck = {};
    // The three run one after another on the same screen, so equal scripts for seed 3 also show
    // that earlier presses don't influence the choice of events.
    Monkey first(engine(), hooks, 3), second(engine(), hooks, 3), other(engine(), hooks, 4);
    EXPECT_EQ(first.Run(50), "");
    EXPECT_EQ(second.Run(50), "");
    EXPECT_EQ(other.Run(50), "");
    EXPECT_EQ(first.script(), second.script());
    EXPECT_NE(first.script(), other.script());
}

} // namespace
