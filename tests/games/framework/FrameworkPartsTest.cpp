#include "games/framework/AnimationEvent.h"
#include "games/framework/CommentTextScriptableObject.h"
#include "games/framework/CountdownText.h"
#include "games/framework/GameSystemUIHandler.h"
#include "games/framework/LevelUpCounter.h"
#include "games/framework/PromptCountdown.h"

#include "support/GameSessionFixture.h"
#include "support/TestGame.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

using Games::Common::System::SystemBarStyle;

TEST(CountdownText, ShowsMinutesAndSecondsWithoutHours) {
    const std::pair<double, const char*> cases[] = {
        {180, "03:00"}, {59, "00:59"}, {0, "00:00"}, {-1, "00:00"}, {61.7, "01:01"}, {3600 + 125, "02:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Games::Common::System::CountdownText::Format(seconds), text) << seconds;
}

TEST(LevelUpCounter, RisesOnTheThresholdAndCountsOnAtTheTop) {
    struct Case {
        bool wrongResets;
        std::vector<bool> answers;
        bool mayRise;
        int rises, count;
    };
    const Case cases[] = {
        {false, {true, false, true, true}, true, 1, 0},                // a wrong answer keeps the count
        {true, {true, true, false, true, true, true}, true, 1, 0},     // a wrong answer starts a run over
        {true, {true, true, false, true, true}, true, 0, 2},
        {false, {true, true, true, true, true}, false, 0, 5},          // at the top nothing happens
        {false, {true, true, true, true, true, true}, true, 2, 0},
    };
    for (const auto& c : cases) {
        Games::Common::LevelUpCounter counter(3, c.wrongResets);
        int rises = 0;
        for (bool right : c.answers) rises += counter.Count(right, c.mayRise);
        EXPECT_EQ(rises, c.rises);
        EXPECT_EQ(counter.count(), c.count);
    }
}

class FrameworkParts : public support::GameSessionFixture {};

TEST_F(FrameworkParts, RestartingTheHintDropsThePendingOne) {
    auto& owner = NewScene().CreateRoot("Owner").AddComponent<Games::Common::AnimationEvent>();
    Games::Common::PromptCountdown prompt;
    int shown = 0;
    prompt.Start(owner, 3, [&shown] { ++shown; });
    RunSeconds(2);
    prompt.Start(owner, 3, [&shown] { shown += 10; });
    RunSeconds(1.5);
    EXPECT_EQ(shown, 0);
    RunSeconds(2);
    EXPECT_EQ(shown, 10);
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
    RunSeconds(1.1);
    EXPECT_TRUE(shown);
}

TEST_F(FrameworkParts, SystemBarStylesDifferInTheFirstTickTheScoreAndTheLog) {
    struct Case {
        const char* name;
        SystemBarStyle style;
        const char* textAtOnce;
        double timeOutAfter;
        bool warning, info;
    };
    const Case cases[] = {
        {"model", SystemBarStyle::Model(), "", 60, true, false},
        {"silent", SystemBarStyle::WithoutSecondsLog(), "", 60, false, false},
        {"info", SystemBarStyle::SecondsAsInfo(), "", 60, false, true},
        {"count-up", SystemBarStyle::CountUp(), "00:59", 59, false, false},
    };
    auto data = MakeGameData("bm99");
    engine::SceneRegistry::Register(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture caseLog;
        engine::SceneRegistry::Register("bm99", [&data, &c](engine::Scene& scene) {
            support::BuildTestGame(scene, {.builtIn = data.get(), .style = c.style});
        });
        engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
        RunFrames(1);
        auto& game = *support::FindTestRuleManager();
        const double start = engine::Time::time();
        EXPECT_EQ(TextOf("bm99:/Canvas/SystemBar/txt_countdownTimer"), c.textAtOnce);
        EXPECT_EQ(caseLog.Has(engine::LogLevel::Warning, "60"), c.warning);
        EXPECT_EQ(caseLog.Has(engine::LogLevel::Info, "60"), c.info);
        RunUntil([&game] { return game.timeOuts > 0; }, 70);
        EXPECT_NEAR(engine::Time::time() - start, c.timeOutAfter, 1.5 / 60);
        engine::SceneManager::UnloadSceneAsync("bm99");
        RunFrames(2);
    }
}

TEST_F(FrameworkParts, ACountUpScoreClimbsTenPointsASecondAndOverlappingClimbsEndAtTheTotal) {
    auto data = MakeGameData("bm99");
    data->answer_score = 20;
    engine::SceneRegistry::Register("bm99", [&data](engine::Scene& scene) {
        support::BuildTestGame(scene, {.builtIn = data.get(), .style = SystemBarStyle::CountUp()});
    });
    engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
    RunFrames(1);
    auto& game = *support::FindTestRuleManager();
    const auto score = [] { return std::stoi("0" + TextOf("bm99:/Canvas/SystemBar/txt_totalFraction")); };
    game.Answer(true);
    game.Answer(true);
    RunSeconds(1);
    EXPECT_GE(score(), 15);
    EXPECT_LT(score(), 40);
    RunSeconds(5);
    EXPECT_EQ(score(), 40);
}

TEST_F(FrameworkParts, CommentWordsFallBackToChineseUntilTheirTableIsThere) {
    engine::Localization::Reset();
    const Games::Common::CommentTextScriptableObject words;
    EXPECT_EQ(words.superb(), "太棒了");
    EXPECT_EQ(words.notBad(), "不錯喔");
    engine::Localization::AddTable("zh-TW", "GameCommon", {{"KEY_SUPERB", "超棒"}, {"KEY_GOOD", "好"}});
    EXPECT_EQ(words.superb(), "超棒");
    EXPECT_EQ(words.good(), "好");
    EXPECT_EQ(words.excellent(), "非常好");
    engine::Localization::Reset();
}

TEST_F(FrameworkParts, AnAnimationEventRaisesItsBindingOnlyForItsMethod) {
    auto& relay = NewScene().CreateRoot("Relay").AddComponent<Games::Common::AnimationEvent>();
    EXPECT_FALSE(relay.ReceiveAnimationEvent({"Other"}));
    relay.AnimationEventInvoke();
    int raised = 0;
    relay.animationEvent.Bind([&raised] { ++raised; });
    EXPECT_TRUE(relay.ReceiveAnimationEvent({Games::Common::AnimationEvent::kMethodName}));
    EXPECT_EQ(raised, 1);
}

} // namespace
