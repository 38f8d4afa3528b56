/*
 * Tests the shared parts of the game framework: countdown text, level counter, hint timer, system
 * bars, comment words and animation events. The plain value classes are checked with tables of
 * cases, the others inside small scenes whose time is advanced by the fixture. For the bars a test
 * game named bm99 is registered with a chosen bar, loaded additively, and read through its rule
 * manager and its text objects. Replacing the scene builder before each load lets the same name
 * serve for different bars.
 */
#include "framework/games/AnimationEvent.h"
#include "framework/games/CommentTextScriptableObject.h"
#include "framework/games/CountdownText.h"
#include "framework/games/GameSystemUIHandler.h"
#include "framework/games/LevelUpCounter.h"
#include "framework/games/PromptCountdown.h"
#include "games/bm01/Bm01SystemUIHandler.h"
#include "games/bm02/Bm02SystemUIHandler.h"
#include "games/bm05/Bm05SystemUIHandler.h"
#include "games/bm12/Bm12SystemUIHandler.h"
#include "games/bm15/Bm15SystemUIHandler.h"
#include "games/bm16/Bm16SystemUIHandler.h"
#include "games/bm18/Bm18SystemUIHandler.h"

#include "support/GameSessionFixture.h"
#include "support/TestGame.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fractions are cut off, not rounded (61.7 gives 01:01), and negative times show as zero. Whole
// hours drop out: 3725 s are 62 minutes and 5 seconds, shown as 02:05.
TEST(CountdownText, ShowsMinutesAndSecondsWithoutHours) {
    const std::pair<double, const char*> cases[] = {{180, "03:00"}, {59, "00:59"},   {0, "00:00"},
                                                    {-1, "00:00"},  {61.7, "01:01"}, {3600 + 125, "02:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Games::Common::System::CountdownText::Format(seconds), text) << seconds;
}

// The threshold is three right answers. In the first case the count goes 1, 1, 2, 3, then rises
// and returns to 0; in the third the wrong answer clears it, so it ends at 2. When no rise is
// allowed the count simply passes the threshold, up to 5.
TEST(LevelUpCounter, RisesOnTheThresholdAndCountsOnAtTheTop) {
    struct Case {
        bool wrongResets;
        std::vector<bool> answers;
        bool mayRise;
        int rises, count;
    };
    const Case cases[] = {
        {false, {true, false, true, true}, true, 1, 0},            // a wrong answer keeps the count
        {true, {true, true, false, true, true, true}, true, 1, 0}, // a wrong answer starts a run over
        {true, {true, true, false, true, true}, true, 0, 2},
        {false, {true, true, true, true, true}, false, 0, 5}, // at the top nothing happens
        {false, {true, true, true, true, true, true}, true, 2, 0},
    };
    for (const auto& c : cases) {
        Games::Common::LevelUpCounter counter(3, c.wrongResets);
        int rises = 0;
        for (bool right : c.answers)
            rises += counter.Count(right, c.mayRise);
        EXPECT_EQ(rises, c.rises);
        EXPECT_EQ(counter.count(), c.count);
    }
}

class FrameworkParts : public support::GameSessionFixture {};

TEST_F(FrameworkParts, RestartingTheHintDropsThePendingOne) {
    auto& owner = NewScene().CreateRoot("Owner").AddComponent<Games::Common::AnimationEvent>();
    Games::Common::PromptCountdown prompt;
    int shown = 0;
    // The two callbacks add different amounts, so the value tells which of them ran.
    prompt.Start(owner, 3, [&shown] { ++shown; });
    RunSeconds(2);
    prompt.Start(owner, 3, [&shown] { shown += 10; });
    // This is 3.5 s after the first start, which would have fired at 3 s, but only 1.5 s into the
    // second wait.
    RunSeconds(1.5);
    EXPECT_EQ(shown, 0);
    RunSeconds(2);
    EXPECT_EQ(shown, 10);
    // A wait of zero does not call back inside Start, or the value would be 11. Stop then drops
    // the one-second wait as well.
    prompt.Start(owner, 0, [&shown] { ++shown; });
    prompt.Start(owner, 1, [&shown] { ++shown; });
    prompt.Stop();
    RunSeconds(2);
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(prompt.isRunning());
}

TEST_F(FrameworkParts, TheHintWaitFreezesWhilePaused) {
    auto& owner = NewScene().CreateRoot("Owner").AddComponent<Games::Common::AnimationEvent>();
    Games::Common::PromptCountdown prompt;
    bool shown = false;
    prompt.Start(owner, 3, [&shown] { shown = true; });
    RunSeconds(2);
    engine::Time::SetTimeScale(0);
    RunSeconds(10);
    EXPECT_FALSE(shown);
    engine::Time::SetTimeScale(1);
    // Counted time is now 2 + 1.1 = 3.1 s; the 10 s spent at time scale 0 add nothing to the 3 s
    // wait.
    RunSeconds(1.1);
    EXPECT_TRUE(shown);
}

// Returns the base type, so that the instances for all bar classes fit the one function type in
// the case table.
template <class Bar> Games::Common::System::GameSystemUIHandler& AddBar(engine::GameObject& object) {
    return object.AddComponent<Bar>();
}

TEST_F(FrameworkParts, EveryBarTimesOutAfterTheWholeSessionAndTheFamilyDiffersInTheLogOfTheSeconds) {
    using Games::Common::System::GameSystemUIHandler;
    struct Case {
        const char* name;
        std::function<GameSystemUIHandler&(engine::GameObject&)> makeBar;
        const char* textAtOnce;
        // Expected game time until the time-out; the two flags after it say whether a message
        // containing "60" is logged as a warning or as information.
        double timeOutAfter;
        bool warning, info;
    };
    const Case cases[] = {
        {"model (BM03 and most)", AddBar<GameSystemUIHandler>, "--:--", 60, true, false},
        {"BM05", AddBar<Games::BM05::Bm05SystemUIHandler>, "--:--", 60, true, false},
        {"BM02", AddBar<Games::BM02::Bm02SystemUIHandler>, "--:--", 60, false, false},
        {"BM12", AddBar<Games::BM12::Bm12SystemUIHandler>, "--:--", 60, false, false},
        {"BM15", AddBar<Games::BM15::Bm15SystemUIHandler>, "--:--", 60, false, false},
        {"BM18", AddBar<Games::BM18::Bm18SystemUIHandler>, "--:--", 60, false, true},
        {"BM16", AddBar<Games::BM16::Bm16SystemUIHandler>, "--:--", 60, true, false},
        {"BM01", AddBar<Games::BM01::Bm01SystemUIHandler>, "--:--", 60, false, false},
    };
    auto data = MakeGameData("bm99");
    // An empty scene stands under the result scene's name, so a time-out has a target to load
    // without building a real result page.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case keeps the messages of an earlier bar from satisfying the checks
        // of this one.
        support::LogCapture caseLog;
        engine::SceneRegistry::Replace("bm99", [&data, &c](engine::Scene& scene) {
            support::BuildTestGame(scene, {.builtIn = data.get(), .makeBar = c.makeBar});
        });
        engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
        RunFrames(1);
        auto& game = *support::FindTestRuleManager();
        const double start = engine::Time::time();
        EXPECT_EQ(TextOf("bm99:/Canvas/SystemBar/txt_countdownTimer"), c.textAtOnce);
        EXPECT_EQ(caseLog.Has(engine::LogLevel::Warning, "60"), c.warning);
        EXPECT_EQ(caseLog.Has(engine::LogLevel::Info, "60"), c.info);
        // The limit of 70 s lies beyond the expected 60 s, so a late time-out ends the wait and
        // fails on the measured time below, which may be off by one and a half frames.
        RunUntil([&game] { return game.timeOuts > 0; }, 70);
        EXPECT_NEAR(engine::Time::time() - start, c.timeOutAfter, 1.5 / 60);
        // The old scene must be gone before the next case loads its own, since both use the same
        // name and text path.
        engine::SceneManager::UnloadSceneAsync("bm99");
        RunFrames(2);
    }
}

TEST_F(FrameworkParts, TwoQuickCountUpsOfFiveHundredEndAtAThousand) {
    auto data = MakeGameData("bm99");
    data->answer_score = 500;
    // Three minutes, so the session outlasts the 76 s this test needs.
    data->timeLevel = data->defaulTime = 3;
    engine::SceneRegistry::Replace("bm99", [&data](engine::Scene& scene) {
        support::BuildTestGame(scene,
                               {.builtIn = data.get(), .makeBar = AddBar<Games::BM01::Bm01SystemUIHandler>});
    });
    engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
    RunFrames(1);
    auto& game = *support::FindTestRuleManager();
    // The leading zero lets an empty text read as 0, where stoi would otherwise throw.
    const auto score = [] { return std::stoi("0" + TextOf("bm99:/Canvas/SystemBar/txt_totalFraction")); };
    game.Answer(true);
    game.Answer(true);
    RunSeconds(10);
    // Two climbs at once: about twenty points a second of game time.
    EXPECT_NEAR(score(), 200, 5);
    // The first climb pulls the shown score back to its 500 at 25 s; the second climbs alone from there.
    RunSeconds(64);
    EXPECT_NEAR(score(), 990, 5);
    RunSeconds(2);
    EXPECT_EQ(score(), 1000);
    EXPECT_EQ(game.fraction(), 1000);
}

TEST_F(FrameworkParts, BM16sBarCountsHitsAndEscapesThroughItsComponent) {
    auto data = MakeGameData("bm99");
    engine::ui::Text* statistics = nullptr;
    // Adds the bar and the statistics text to the same object and links them by hand. The outer
    // pointer is filled while the scene is being built, so it may be read only after the load.
    const auto makeBar =
        [&statistics](engine::GameObject& object) -> Games::Common::System::GameSystemUIHandler& {
        auto& bar = object.AddComponent<Games::BM16::Bm16SystemUIHandler>();
        statistics = &engine::ui::MakeText(object, "Text_StatisticsHit", "0 / 0", {1000, 0, 300, 160});
        bar.Text_StatisticsHit = statistics;
        return bar;
    };
    engine::SceneRegistry::Replace("bm99", [&data, &makeBar](engine::Scene& scene) {
        support::BuildTestGame(scene, {.builtIn = data.get(), .makeBar = makeBar});
    });
    engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
    RunFrames(1);
    // The bar lends its hit counter through Component; the cast gives null if the object behind it
    // does not implement IHit.
    auto* hits =
        dynamic_cast<Games::BM16::IHit*>(support::FindTestRuleManager()->systemUIHandler()->Component());
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(statistics->text(), "0 / 0");
    // Hits raise both numbers and misses just the second: three hits and two misses give "3 / 5".
    for (bool hit : {true, false, true, true, false})
        hit ? hits->AddTotalHitAmount() : hits->AddMissAmount();
    EXPECT_EQ(statistics->text(), "3 / 5");
    // Other bars lend nothing.
    EXPECT_EQ(Games::Common::System::GameSystemUIHandler().Component(), nullptr);
}

TEST_F(FrameworkParts, CommentWordsFallBackToChineseUntilTheirTableIsThere) {
    // Clears loaded tables first, so that the built-in words are really what is read.
    engine::Localization::Reset();
    const Games::Common::CommentTextScriptableObject words;
    EXPECT_EQ(words.superb(), "太棒了");
    EXPECT_EQ(words.notBad(), "不錯喔");
    engine::Localization::AddTable("zh-TW", "GameCommon", {{"KEY_SUPERB", "超棒"}, {"KEY_GOOD", "好"}});
    // The same object now gives the table's word, so the words are looked up on each call. The
    // fallback works key by key: "excellent" has no entry and keeps its built-in text.
    EXPECT_EQ(words.superb(), "超棒");
    EXPECT_EQ(words.good(), "好");
    EXPECT_EQ(words.excellent(), "非常好");
    engine::Localization::Reset();
}

TEST_F(FrameworkParts, AnAnimationEventRaisesItsBindingOnlyForItsMethod) {
    auto& relay = NewScene().CreateRoot("Relay").AddComponent<Games::Common::AnimationEvent>();
    EXPECT_FALSE(relay.ReceiveAnimationEvent({"Other"}));
    // Raising the event with nothing bound must do no harm.
    relay.AnimationEventInvoke();
    int raised = 0;
    relay.animationEvent.Bind([&raised] { ++raised; });
    EXPECT_TRUE(relay.ReceiveAnimationEvent({Games::Common::AnimationEvent::kMethodName}));
    EXPECT_EQ(raised, 1);
}

} // namespace
