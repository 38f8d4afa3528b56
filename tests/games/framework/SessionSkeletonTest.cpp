/*
 * Plays sessions of a small test game and checks its countdown, pause, answer guards, levels and
 * ways out. StartSession loads the game scene with the fixture's asset; play then writes levels
 * and answers into that asset's ans_level, where the tests read them back. A session ends by
 * time-out, which hands the asset to the result scene, or by the front page, which goes to the
 * guide, or to Root in coach mode. RunTo waits for a point in game time, while RunSeconds also
 * passes during a pause.
 */
#include "framework/games/AnswerRecorder.h"
#include "framework/games/GameSystemUIHandler.h"

#include "support/GameSessionFixture.h"
#include "support/TestGame.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using support::TestGameOptions;
using support::TestRuleManager;

class SessionSkeleton : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        data = MakeGameData("bm99");
        engine::SceneRegistry::Register(
            "bm99_guide", [this](engine::Scene& scene) { support::BuildTestSliderGuide(scene, data.get()); });
    }
    TestRuleManager& StartSession(TestGameOptions options = {}) {
        // The options are this function's own copy, and the builder keeps another because it runs
        // later, at the load. Replace lets one test start several sessions with different options.
        options.builtIn = data.get();
        engine::SceneRegistry::Replace(
            "bm99", [options](engine::Scene& scene) { support::BuildTestGame(scene, options); });
        engine::SceneManager::LoadScene("bm99", engine::LoadSceneMode::Additive);
        RunFrames(1);
        // Taken after the first frame, so that RunTo measures from the session's start and not
        // from the load request.
        startedAt = engine::Time::time();
        // The bar binds its buttons at its first frame.
        RunFrames(1);
        return *support::FindTestRuleManager();
    }
    static std::string Countdown() { return TextOf("bm99:/Canvas/SystemBar/txt_countdownTimer"); }
    // Game seconds since the session started, whatever the frames so far.
    void RunTo(double seconds) {
        // The condition looks at game time, which a pause stops; the second argument limits the
        // wait, with 120 s to spare.
        RunUntil([seconds, this] { return engine::Time::time() - startedAt >= seconds; }, seconds + 120);
    }
    int AnswerCount() const {
        int count = 0;
        for (const auto& level : data->ans_level)
            count += static_cast<int>(level.answerElementList.size());
        return count;
    }
    std::unique_ptr<GameDataScriptableObject> data;
    // A result scene without a receiver: the game scene stays after its time-out (for ten seconds).
    static void KeepGameSceneAfterTimeOut() {
        engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    }
    double startedAt = 0;
};

TEST_F(SessionSkeleton, OneMinuteCountsDownInWholeSecondsAndTimesOutOnce) {
    KeepGameSceneAfterTimeOut();
    auto& game = StartSession();
    EXPECT_EQ(game.systemUIHandler()->remainTimer().count(), 60);
    // The text changes on whole seconds: at 30.5 s thirty have passed and 00:30 is left, at 59.5 s
    // one is left. The check at 69 s still falls within the ten seconds that the scene stays, and
    // shows that the time-out is not raised again.
    const struct {
        double at;
        const char* text;
        int timeOuts;
    } checks[] = {{0.5, "--:--", 0},  {1.2, "00:59", 0},  {30.5, "00:30", 0},
                  {59.5, "00:01", 0}, {60.2, "00:00", 1}, {69, "00:00", 1}};
    for (const auto& check : checks) {
        RunTo(check.at);
        ASSERT_TRUE(IsLoaded("bm99"));
        EXPECT_EQ(Countdown(), check.text) << check.at << " s";
        EXPECT_EQ(game.timeOuts, check.timeOuts) << check.at << " s";
    }
}

TEST_F(SessionSkeleton, AMinuteOfPauseAtHalfTimeFreezesTheCountdown) {
    KeepGameSceneAfterTimeOut();
    auto& game = StartSession();
    RunTo(30.5);
    ASSERT_EQ(Countdown(), "00:30");
    ASSERT_TRUE(Tap("btn_pause"));
    EXPECT_TRUE(game.systemUIHandler()->isPaused());
    // No game time passes here. RunTo(59.5) below therefore still means 59.5 s of play, and the
    // display goes on from 00:30 to 00:01.
    RunSeconds(60);
    EXPECT_EQ(Countdown(), "00:30");
    EXPECT_EQ(game.timeOuts, 0);
    ASSERT_TRUE(Tap("btn_continue"));
    EXPECT_FALSE(Find("grp_pausePanel"));
    RunTo(59.5);
    EXPECT_EQ(Countdown(), "00:01");
    EXPECT_EQ(game.timeOuts, 0);
    RunTo(60.2);
    EXPECT_EQ(game.timeOuts, 1);
}

TEST_F(SessionSkeleton, AnswersAreRefusedWhenTheGameCannotTakeThem) {
    // The state to bring about before the refused answer. TopicClosed is combined with
    // startAtCreation false, so two reasons to refuse exist at once and the log shows which is
    // tested first.
    enum class Before { Nothing, TimeOut, Pause, OneAnswer, TopicClosed };
    struct Case {
        const char* name;
        TestGameOptions options;
        Before before;
        const char* log;
    };
    const Case cases[] = {
        {"before the start", {.startAtCreation = false}, Before::Nothing, "時間已經不足"},
        {"after the time-out", {}, Before::TimeOut, "時間已經不足"},
        {"while paused", {}, Before::Pause, "遊戲暫停中"},
        {"a second time on a locked topic", {.lockTopics = true}, Before::OneAnswer, "本次已經回答過"},
        {"before the game opens its topic",
         {.startAtCreation = false},
         Before::TopicClosed,
         TestRuleManager::kNotOpenMessage},
    };
    KeepGameSceneAfterTimeOut();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture caseLog;
        auto& game = StartSession(c.options);
        switch (c.before) {
        case Before::Nothing:
            break;
        case Before::TimeOut:
            RunSeconds(60.5);
            break;
        case Before::Pause:
            ASSERT_TRUE(Tap("btn_pause"));
            break;
        case Before::OneAnswer:
            ASSERT_TRUE(game.Answer(true));
            break;
        case Before::TopicClosed:
            game.topicOpen = false;
            break;
        }
        // Taken after the setup, because the OneAnswer case has already recorded an answer.
        const int answers = AnswerCount(), score = game.fraction();
        EXPECT_FALSE(game.Answer(true));
        EXPECT_EQ(AnswerCount(), answers);
        EXPECT_EQ(game.fraction(), score);
        EXPECT_TRUE(caseLog.Has(engine::LogLevel::Info, c.log));
        // The game's own test comes first: its message alone, not the time guard's.
        if (c.before == Before::TopicClosed) {
            EXPECT_FALSE(caseLog.Has(engine::LogLevel::Info, "時間已經不足"));
        }
        engine::SceneManager::UnloadSceneAsync("bm99");
        RunFrames(2);
    }
}

TEST_F(SessionSkeleton, AnswersAreNumberedPerLevelFromTheFirstLevelOfTheirDifficulty) {
    data->difficultyLevel = data->defaulDifficulty = 4;
    auto& game = StartSession();
    // The third right answer, fourth in all, raises the level from 4 to 5, so four answers land in
    // the first entry and two in the second. Four right answers at 10 points make 40.
    for (bool right : {true, false, true, true, false, true})
        game.Answer(right);
    ASSERT_EQ(data->ans_level.size(), 2u);
    const auto& first = data->ans_level[0];
    const auto& second = data->ans_level[1];
    EXPECT_EQ(first.difficulty, 4);
    EXPECT_EQ(second.difficulty, 5);
    ASSERT_EQ(first.answerElementList.size(), 4u);
    ASSERT_EQ(second.answerElementList.size(), 2u);
    for (std::size_t i = 0; i < first.answerElementList.size(); ++i)
        EXPECT_EQ(first.answerElementList[i].answer_number, static_cast<int>(i) + 1);
    EXPECT_EQ(second.answerElementList[0].answer_number, 1);
    EXPECT_EQ(second.answerElementList[1].score, 10);
    EXPECT_EQ(game.fraction(), 40);
    EXPECT_EQ(TextOf("bm99:/Canvas/SystemBar/txt_totalFraction"), "40");

    // A second level of the same difficulty stays empty: answers go to the first.
    Games::Common::AnswerRecorder::OpenLevel(*data, 4);
    Games::Common::AnswerRecorder::Record(*data, 4, true, 1.5, 10);
    // The first entry of difficulty 4 already holds four answers, hence number 5.
    EXPECT_EQ(data->ans_level[0].answerElementList.back().answer_number, 5);
    EXPECT_TRUE(data->ans_level[2].answerElementList.empty());
}

TEST_F(SessionSkeleton, AnswerTimesLeaveOutPausedTime) {
    auto& game = StartSession();
    game.NextTopic();
    RunSeconds(2);
    ASSERT_TRUE(Tap("btn_pause"));
    RunSeconds(5);
    ASSERT_TRUE(Tap("btn_continue"));
    RunSeconds(1);
    ASSERT_TRUE(game.Answer(true));
    // 2 s before the pause and 1 s after it make 3; the 5 paused seconds are left out. The field
    // called millisecond holds seconds.
    EXPECT_NEAR(data->ans_level[0].answerElementList[0].millisecond, 3.0, 2.0 / 60);
}

TEST_F(SessionSkeleton, TheStartingLevelIsClampedAndRisesOnlyBelowTheMaximum) {
    // The start is the chosen level cut to the range: 15 becomes 10, 0 becomes 1, and a range of
    // 3..3 starts at 3 with no room to rise.
    const struct {
        int chosen, minimum, maximum, start;
        bool canRise;
    } cases[] = {{15, 1, 10, 10, false},
                 {0, 1, 10, 1, true},
                 {4, 2, 6, 4, true},
                 {6, 2, 6, 6, false},
                 {1, 3, 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Level and default are set alike, so the start does not depend on which of them the
        // session takes.
        data->difficultyLevel = data->defaulDifficulty = c.chosen;
        data->minDifficulty = c.minimum;
        data->maxDifficulty = c.maximum;
        auto& game = StartSession();
        EXPECT_EQ(game.currentLevel(), c.start);
        ASSERT_FALSE(data->ans_level.empty());
        EXPECT_EQ(data->ans_level[0].difficulty, c.start);
        EXPECT_EQ(game.CanRaiseLevel(), c.canRise);
        // Three right answers are enough for a rise; at the maximum they leave the level and the
        // number of entries as they were.
        for (int i = 0; i < 3; ++i)
            game.Answer(true);
        EXPECT_EQ(game.currentLevel(), c.canRise ? c.start + 1 : c.start);
        EXPECT_EQ(data->ans_level.size(), c.canRise ? 2u : 1u);
        engine::SceneManager::UnloadSceneAsync("bm99");
        RunFrames(2);
    }
}

TEST_F(SessionSkeleton, TheLevelFallsOnlyAboveTheFloorOfTheRangeAndLevelOne) {
    // The floor is the larger of the minimum and 1: with -3..10 level 1 stays, with 0..10 level 5
    // falls to 4. A chosen 15 in 2..6 starts at 6 and falls to 5.
    const struct {
        int chosen, minimum, maximum, afterFall;
    } cases[] = {{1, 1, 10, 1}, {2, 1, 10, 1}, {5, 0, 10, 4}, {1, -3, 10, 1}, {4, 4, 9, 4}, {15, 2, 6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        data->difficultyLevel = data->defaulDifficulty = c.chosen;
        data->minDifficulty = c.minimum;
        data->maxDifficulty = c.maximum;
        auto& game = StartSession();
        const int start = game.currentLevel();
        EXPECT_EQ(game.CanLowerLevel(), c.afterFall != start);
        EXPECT_EQ(game.LowerLevel(), c.afterFall != start);
        EXPECT_EQ(game.currentLevel(), c.afterFall);
        EXPECT_EQ(data->ans_level.back().difficulty, c.afterFall);
        engine::SceneManager::UnloadSceneAsync("bm99");
        RunFrames(2);
    }
}

TEST_F(SessionSkeleton, LevelsVisitedAgainReuseTheirAnswerLevelWhenAsked) {
    data->difficultyLevel = data->defaulDifficulty = 3;
    auto& game = StartSession();
    // The walk is 3, 4, 3, 2, 3. With true passed, a level seen before gets its old entry back, so
    // three entries remain in order of first visit and the answer lands in entry 0.
    ASSERT_TRUE(game.RaiseLevel(true));
    ASSERT_TRUE(game.LowerLevel(true));
    ASSERT_TRUE(game.LowerLevel(true));
    ASSERT_TRUE(game.RaiseLevel(true));
    ASSERT_TRUE(game.Answer(true));
    ASSERT_EQ(data->ans_level.size(), 3u);
    EXPECT_EQ(data->ans_level[0].difficulty, 3);
    EXPECT_EQ(data->ans_level[1].difficulty, 4);
    EXPECT_EQ(data->ans_level[2].difficulty, 2);
    EXPECT_EQ(data->ans_level[0].answerElementList.size(), 1u);
    // Without reuse a fall opens a new entry, as a rise does.
    ASSERT_TRUE(game.LowerLevel());
    // This fall goes from 3 to 2, which already has an entry, and still adds a fourth.
    EXPECT_EQ(data->ans_level.size(), 4u);
}

TEST_F(SessionSkeleton, GamesWithoutLevelsRecordAtDifficultyTen) {
    data->difficultyLevel = 3;
    auto& game = StartSession({.levels = false});
    // A game with levels would rise after the third right answer; here all four stay in one entry.
    for (int i = 0; i < 4; ++i)
        game.Answer(true);
    ASSERT_EQ(data->ans_level.size(), 1u);
    EXPECT_EQ(data->ans_level[0].difficulty, 10);
    EXPECT_EQ(data->ans_level[0].answerElementList.size(), 4u);
    EXPECT_FALSE(game.RaiseLevel());
    EXPECT_FALSE(game.LowerLevel());
}

TEST_F(SessionSkeleton, TheTimeOutHandsTheAssetToTheResultSceneWhichReplacesTheGame) {
    auto& game = StartSession();
    game.Answer(true);
    RunSeconds(60.5);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    auto* probe = ResultProbe();
    ASSERT_NE(probe, nullptr);
    // The same pointer arrives, so the result scene works on the asset itself and not on a copy.
    EXPECT_EQ(probe->GameData(), data.get());
    EXPECT_EQ(probe->injections, 1);
    EXPECT_FALSE(IsLoaded("bm99"));
    EXPECT_EQ(TextOf("TrainingResult:/Canvas/txt_ansLevel"), "1, 1");
}

TEST_F(SessionSkeleton, WithoutAResultReceiverTheHandOffGivesUpAfterTenSecondsForRoot) {
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName,
                                   [](engine::Scene& scene) { scene.CreateRoot("NoReceiver"); });
    StartSession();
    RunSeconds(60.5);
    ASSERT_TRUE(IsLoaded(support::TrainingResultProbe::kSceneName));
    // A pause after the time-out does not hold the give-up: it waits in real time.
    ASSERT_TRUE(Tap("btn_pause"));
    // The time-out came at about 60 s, so this ends near 69.5 s, short of the ten-second limit;
    // the next 1.5 s pass it.
    RunSeconds(9);
    EXPECT_FALSE(log.HasError("ITrainingResult"));
    EXPECT_TRUE(IsLoaded("bm99"));
    RunSeconds(1.5);
    EXPECT_TRUE(log.HasError("ITrainingResult"));
    EXPECT_TRUE(WaitForScene("Root"));
    EXPECT_FALSE(IsLoaded("bm99"));
    // The pause had stopped game time, and leaving has to set the scale back or the next scene
    // would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SessionSkeleton, TheFrontPageReturnsToTheGuideOnceAndWithoutAResult) {
    int guideLoads = 0;
    const auto token = engine::SceneManager::sceneLoaded().Add([&guideLoads](engine::Scene& scene) {
        if (scene.name() == "bm99_guide") ++guideLoads;
    });
    auto& game = StartSession();
    game.Answer(true);
    ASSERT_TRUE(Tap("btn_pause"));
    ASSERT_TRUE(Tap("btn_fontPage"));
    // A second request, made directly after the tap, must not load the guide again.
    game.OnFontPageButtonClicked();
    ASSERT_TRUE(WaitForScene("bm99_guide"));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded("bm99"));
    EXPECT_EQ(guideLoads, 1);
    EXPECT_FALSE(IsLoaded(support::TrainingResultProbe::kSceneName));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::SceneManager::sceneLoaded().Remove(token);
}

TEST_F(SessionSkeleton, InCoachModeTheFrontPageEndsTheCourseAndGoesToRoot) {
    EnterCoachMode();
    StartSession();
    ASSERT_TRUE(Tap("btn_fontPage"));
    ASSERT_TRUE(WaitForScene("Root"));
    RunFrames(2);
    EXPECT_FALSE(IsLoaded("Coach"));
    EXPECT_FALSE(IsLoaded("bm99_guide"));
    EXPECT_FALSE(IsLoaded("bm99"));
}

TEST_F(SessionSkeleton, TheFrontPageDoesNothingOnceTheHandOffHasBegun) {
    auto& game = StartSession();
    // Stops as soon as the time-out is counted, so the front-page call comes after the hand-off
    // has begun and before the wait for the result scene.
    ASSERT_TRUE(RunUntil([&game] { return game.timeOuts > 0; }, 70));
    game.OnFontPageButtonClicked();
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(5);
    EXPECT_FALSE(IsLoaded("bm99_guide"));
    EXPECT_NE(ResultProbe(), nullptr);
}

} // namespace
