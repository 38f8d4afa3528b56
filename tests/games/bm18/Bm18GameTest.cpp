/*
 * Plays the game through its real scenes: a test loads a level, taps buttons, lets simulated time
 * run, and compares the rule manager, the view, the effects and the recorded answers. The static
 * helpers look their objects up in the loaded scenes on each call, so they work only while the
 * game scene is loaded. An answer goes from the current topic to the matching button, and the next
 * one may follow once isAnswer() is false again. The scenes and the tests share one data object,
 * which is how the tests read what was recorded.
 */
#include "games/bm18/Bm18GameEffectHandler.h"
#include "games/bm18/Bm18GameRuleManager.h"
#include "games/bm18/Bm18GameUIHandler.h"
#include "games/bm18/Bm18Scenes.h"
#include "games/bm18/FruitBoardGameObject.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Games::BM18;

class Bm18Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm18");
        // The base of each score below: a right answer earns 10 times the level times the run.
        data->answer_score = 10;
        RegisterScenesOf<Bm18Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        // The echo is a global setting, so it is turned back on for the tests that follow.
        engine::Log::SetEchoToStderr(true);
    }
    Bm18GameRuleManager& Play(int level) {
        auto& game = LoadGameAtLevel<Bm18GameRuleManager>(*data, Bm18Scenes::kGameScene, level);
        // Gives the scene time to start before a test reads the topic or taps a button.
        RunSeconds(0.6);
        return game;
    }
    static Bm18GameRuleManager& Game() {
        return *engine::SceneManager::FindObjectOfType<Bm18GameRuleManager>();
    }
    static Bm18GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm18GameUIHandler>(); }
    static Bm18GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm18GameEffectHandler>();
    }
    static engine::ui::Button& ButtonOf(FruitType fruit) {
        // The buttons, like the fault marks, are indexed by the value of the fruit's enum.
        return *View().answerButtons[static_cast<std::size_t>(fruit)];
    }
    static FruitType Answer() { return Game().currentTopicData()->answerFruitType; }
    static FruitType AWrongOne() {
        for (auto fruit : Game().currentTopicData()->topicFruitTypes)
            if (fruit != Answer()) return fruit;
        // Reached only if the topic has a single kind; callers rely on at least two, or they would
        // press the right fruit.
        return Answer();
    }
    // Presses the right fruit and waits until the next question can be answered.
    bool AnswerRight() {
        // isAnswer() stays true from an accepted press until the next question opens. The result
        // is false if the tap fails or five seconds pass, so callers assert it.
        if (!Tap(ButtonOf(Answer()))) return false;
        return RunUntil([] { return !Game().isAnswer(); }, 5);
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm18Game, RightAnswersScoreTheLevelTimesTheRunAndTheThirdAtALevelRaisesIt) {
    auto& game = Play(2);
    // The run counts up to 3 and stays there: 2x1, 2x2 and 2x3 times 10 give 20, 40 and 60. The
    // third answer raises the level, so three answers at 3x3 give 90 each, and the seventh, at
    // level 4, gives 120.
    const int expected[] = {20, 40, 60, 90, 90, 90, 120};
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(AnswerRight());
        total += expected[i];
        EXPECT_EQ(game.fraction(), total);
    }
    EXPECT_EQ(game.currentLevel(), 4);
    // One entry for each level played: 2, 3 and 4.
    ASSERT_EQ(data->ans_level.size(), 3u);
    EXPECT_EQ(data->ans_level[0].difficulty, 2);
    EXPECT_EQ(data->ans_level[0].answerElementList.size(), 3u)
        << "the rising answer is recorded at the old level";
    EXPECT_EQ(data->ans_level[1].answerElementList[0].score, 90);
    EXPECT_NEAR(data->ans_level[1].answerElementList[0].millisecond, 0, 0.05)
        << "timed from the moment the question became answerable";
}

TEST_F(Bm18Game, AWrongPressRecordsAZeroMarksTheFruitForASecondAndTheQuestionStays) {
    // Two right answers leave the level's count at 2, so one more raises the level, provided the
    // wrong press between them does not clear it.
    auto& game = Play(3);
    ASSERT_TRUE(AnswerRight());
    ASSERT_TRUE(AnswerRight());
    const auto* question = &*game.currentTopicData();
    const auto wrong = AWrongOne();
    auto* mark = View().faultPrompts[static_cast<std::size_t>(wrong)];
    RunSeconds(0.4);
    ASSERT_TRUE(Tap(ButtonOf(wrong)));
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(game.ConsecutiveCorrect(), 0);
    EXPECT_EQ(game.currentLevelCorrectTimes(), 2) << "a wrong answer keeps the count of the level";
    ASSERT_EQ(data->GetTotalTopicCount(), 3);
    const auto& recorded = data->ans_level[0].answerElementList.back();
    EXPECT_FALSE(recorded.isAnsCorrect);
    EXPECT_EQ(recorded.score, 0);
    // 0.9 s and then 0.15 s bracket the one second of the mark: still on at 0.9, off at 1.05.
    RunSeconds(0.9);
    EXPECT_TRUE(mark->activeSelf());
    RunSeconds(0.15);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(&*game.currentTopicData(), question);
    EXPECT_FALSE(game.isAnswer()) << "the question stays open";
    ASSERT_TRUE(AnswerRight());
    // Level 3 times a run of 1 times 10; had the run gone on, it would be 90.
    EXPECT_EQ(data->ans_level[0].answerElementList.back().score, 30) << "the run starts again at 1";
    // The field holds seconds, whatever its name: 0.4 + 0.9 + 0.15 is 1.45 s since the question
    // opened.
    EXPECT_GT(data->ans_level[0].answerElementList.back().millisecond, 1.4)
        << "the wrong press did not move the time";
    EXPECT_EQ(game.currentLevel(), 4);
}

TEST_F(Bm18Game, APressAfterTheRightAnswerWaitsForTheNextQuestion) {
    auto& game = Play(1);
    ASSERT_TRUE(Tap(ButtonOf(Answer())));
    // The tap itself succeeds, as the button still takes presses; the rule manager drops the
    // answer and only logs it.
    ASSERT_TRUE(Tap(ButtonOf(Answer())));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    // The answer's boards tip over; the curtain closes after a second and opens on the next question.
    RunSeconds(0.5);
    // Boards in the pool may have no data, so that is checked before the fruit is compared.
    for (auto* board : Effect().fruitBaordsPool)
        if (board->fruitBoardData() && board->fruitBoardData()->fruitType == Answer()) {
            EXPECT_TRUE(board->isFalling());
        }
    RunSeconds(0.7);
    // 1.2 s after the press, past the second at which the curtain closes.
    EXPECT_TRUE(Effect().curtainClosed());
    ASSERT_TRUE(RunUntil([] { return !Game().isAnswer(); }, 3));
    EXPECT_FALSE(Effect().curtainClosed());
    EXPECT_EQ(game.fraction(), 10);
}

TEST_F(Bm18Game, OnlyTheButtonsOfTheKindsOnTheBoardsShowAndTheRowClosesUp) {
    for (int level : {1, 5, 10}) {
        SCOPED_TRACE(level);
        auto& game = Play(level);
        const auto& kinds = game.currentTopicData()->topicFruitTypes;
        std::vector<float> centres;
        for (int fruit = 0; fruit < kFruitTypeCount; ++fruit) {
            auto& button = ButtonOf(static_cast<FruitType>(fruit));
            const bool shown =
                std::find(kinds.begin(), kinds.end(), static_cast<FruitType>(fruit)) != kinds.end();
            EXPECT_EQ(button.gameObject().activeSelf(), shown);
            if (!shown) continue;
            const auto rect = button.gameObject().GetComponent<engine::RectTransform>()->screenRect();
            centres.push_back(rect.x + rect.w / 2);
        }
        ASSERT_EQ(centres.size(), kinds.size());
        // The enum order of the fruits need not be their order on the screen, so the gaps are
        // measured on sorted centres.
        std::sort(centres.begin(), centres.end());
        // Evenly spaced and centred on the screen.
        for (std::size_t i = 2; i < centres.size(); ++i)
            EXPECT_NEAR(centres[i] - centres[i - 1], centres[1] - centres[0], 1);
        const auto area = Effect().canvasRect->screenRect();
        EXPECT_NEAR((centres.front() + centres.back()) / 2, area.x + area.w / 2, 2);
        // The old scene must be gone before the next level loads, or the lookups could find its
        // objects; the two frames let the unload finish.
        engine::SceneManager::UnloadSceneAsync(Bm18Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm18Game, SlidingBoardsMoveVisiblyWithinTheirOffsetAndAPauseHoldsThem) {
    Play(10);
    std::vector<FruitBoardGameObject*> sliding;
    for (auto* board : Effect().fruitBaordsPool)
        if (board->isSliding()) sliding.push_back(board);
    ASSERT_EQ(sliding.size(), 6u);
    auto* board = sliding[0];
    // The middle of the lane, which bounds the movement; the board has already left it by the time
    // the test looks.
    const float start = board->fruitBoardData()->initialPosition.x;
    const float before = board->localPosition().x;
    RunSeconds(1);
    EXPECT_GT(std::abs(board->localPosition().x - before), 50) << "canvas units a user sees move";
    ASSERT_TRUE(Tap("btn_pause"));
    const float held = board->localPosition().x;
    RunSeconds(2);
    // Exact equality is meant: a paused board gets no movement at all, not merely a small one.
    EXPECT_EQ(board->localPosition().x, held);
    ASSERT_TRUE(Tap("btn_continue"));
    // Twenty samples over ten seconds, with 3 units of slack at each end of the lane.
    for (int i = 0; i < 20; ++i) {
        RunSeconds(0.5);
        EXPECT_LE(std::abs(board->localPosition().x - start), board->moveOffset + 3);
    }
    EXPECT_TRUE(BoardPlacement::KeepsSpacing(Effect().newTopicData()->topicFruitDatas, Effect().sizes));
}

TEST_F(Bm18Game, FromTheGuideToTheResult) {
    LoadSingle(Bm18Scenes::kGuideScene);
    RunFrames(1);
    ASSERT_TRUE(Tap("btn_introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm18Scenes::kGameScene));
    RunSeconds(0.6);
    ASSERT_TRUE(AnswerRight());
    // Saves a picture only if the variable is set; the checks do not depend on it.
    if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
        engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm18_topic.png", 1024, 768);
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm18Scenes::kGameScene));
    // The result scene gets the very object the game wrote to, not a copy.
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // The question still open when time runs out leaves no record.
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
}

} // namespace
