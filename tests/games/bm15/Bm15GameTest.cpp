/*
 * Checks the question bank of bm15 and then plays the game, in which questions fall as balls and
 * are answered with digit buttons. The bank tests work out each expression on their own and look
 * at the fallback for empty levels and damaged data. The game tests wait for balls in the effect
 * handler's queue, whose front is the oldest one, press a digit for it and read scores, levels and
 * losses from the data object. What they guard most is the moment of a level rise, when old balls,
 * the new speed and the new digit row meet.
 */
#include "games/bm15/Bm15GameEffectHandler.h"
#include "games/bm15/Bm15GameRuleManager.h"
#include "games/bm15/Bm15GameUIHandler.h"
#include "games/bm15/Bm15GuideManager.h"
#include "games/bm15/Bm15Levels.h"
#include "games/bm15/Bm15Scenes.h"
#include "games/bm15/TopicData.h"
#include "games/bm15/TopicPrefab.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Games::BM15;

// The value of a bank expression: whole numbers joined by + - × ÷, worked left to right with × and ÷
// first.
std::optional<int> Evaluate(const std::string& text) {
    std::vector<long> terms;
    // Operator k stands between term k and term k + 1.
    std::vector<char> ops;
    std::size_t i = 0;
    // Reads the digits at i and moves i behind them. Signs and blanks are not accepted, so an
    // expression such as 3+-1 has no value.
    auto number = [&]() -> std::optional<long> {
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        long value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            value = value * 10 + (text[i++] - '0');
        return value;
    };
    auto first = number();
    if (!first) return std::nullopt;
    long term = *first;
    while (i < text.size()) {
        std::string op;
        if (text.compare(i, 2, "×") == 0)
            op = "×", i += 2;
        else if (text.compare(i, 2, "÷") == 0)
            op = "÷", i += 2;
        else
            op = text.substr(i++, 1);
        // Each operator needs a number after it, so an expression that ends with one has no value.
        auto next = number();
        if (!next) return std::nullopt;
        if (op == "×")
            term *= *next;
        else if (op == "÷") {
            // Only whole results count: 7÷2 gives no value rather than 3. The test for zero has to
            // come first, as the remainder would divide by it.
            if (*next == 0 || term % *next != 0) return std::nullopt;
            term /= *next;
        } else if (op == "+" || op == "-") {
            // Plus and minus close the running product. In 8-2×3 the 8 is stored, the 2 then grows
            // to 6, and the sum at the end is 8 - 6 = 2.
            terms.push_back(term);
            ops.push_back(op[0]);
            term = *next;
        } else
            return std::nullopt;
    }
    // The last product has no operator behind it. Storing it here makes one term more than there
    // are operators, so terms[k + 1] exists in the loop below.
    terms.push_back(term);
    long value = terms[0];
    for (std::size_t k = 0; k < ops.size(); ++k)
        value = ops[k] == '+' ? value + terms[k + 1] : value - terms[k + 1];
    return static_cast<int>(value);
}

TEST(Bm15Bank, EveryLevelHasQuestionsWhoseValueIsRightAndWhoseAnswerIsOnItsRow) {
    const auto bank = TopicData::LoadBank();
    for (int level = 1; level <= Bm15Levels::kTopLevel; ++level) {
        int count = 0;
        for (const auto& question : bank.bM15_QuestionList) {
            if (question.Level != level) continue;
            ++count;
            // An expression that cannot be read gives an empty optional, which is not equal to a
            // number and fails here too.
            EXPECT_EQ(Evaluate(question.Question), question.RealValue) << question.Question;
            const auto& row = Bm15Levels::DigitRow(level);
            // The digit to press is what the value lacks to 5: 1+2 has the value 3, so 2 must be
            // on the row.
            EXPECT_NE(std::find(row.begin(), row.end(), 5 - question.RealValue), row.end())
                << "level " << level << ": " << question.Question;
        }
        // Keeps a level without questions from passing unnoticed, since the checks above would
        // then not run for it.
        EXPECT_GT(count, 0) << "level " << level;
    }
}

TEST(Bm15Bank, ALevelWithoutQuestionsDrawsFromTheNearestLowerOneAndADamagedBankGivesNothing) {
    support::LogCapture log;
    // Level 4 has no question. The draw has to go down to 2, although 5 is nearer.
    TopicData bank({{2, "1+2", 3, 0, -1}, {5, "2+2", 4, 0, -1}});
    const auto question = bank.GetNewTopicData(4);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Question, "1+2");
    EXPECT_EQ(question->AnswerNumber, 2);
    EXPECT_EQ(question->Level, 4) << "filed under the level it was drawn for";
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "題庫沒有難度 4 的題目，改用難度 2"));
    // Nothing lies at or below level 1, so the lowest level that has questions is used instead.
    EXPECT_EQ(bank.LevelDrawnFor(1), 2);
    EXPECT_FALSE(TopicData({}).GetNewTopicData(1));
    EXPECT_FALSE(TopicData::Parse("{not a list"));
    // One entry that cannot be read is left out and the rest is kept, whereas text that is not a
    // list at all gives no result.
    const auto partly = TopicData::Parse(R"([{"Level":1,"Question":"3","RealValue":3},{"Level":"x"}])");
    ASSERT_TRUE(partly);
    EXPECT_EQ(partly->size(), 1u);
}

class Bm15Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm15");
        data->timeLevel = data->defaulTime = 5;
        RegisterScenesOf<Bm15Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm15GameRuleManager& Play(int level) {
        auto& game = LoadGameAtLevel<Bm15GameRuleManager>(*data, Bm15Scenes::kGameScene, level);
        return game;
    }
    static Bm15GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm15GameEffectHandler>();
    }
    static Bm15GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm15GameUIHandler>(); }
    static const std::vector<BM15_Question>& Queue() { return Effect().CurrentTopicDataList; }
    // Presses the digit button for the oldest ball's answer, or a wrong one.
    bool Answer(bool right) {
        // Balls come with pauses between them, so an empty queue is waited out. If none comes in
        // 20 s the helper reports failure instead of reading the front of an empty list.
        if (!RunUntil([] { return !Queue().empty(); }, 20)) return false;
        const int answer = Queue().front().AnswerNumber;
        const auto& digits = View().shownDigits();
        // For a right answer the matching digit is pressed, for a wrong one the first digit that
        // does not match.
        for (std::size_t i = 0; i < digits.size(); ++i)
            if ((digits[i] == answer) == right) return Tap(*View().answerButtonList[i]);
        return false;
    }
    // Goes level by level, so the scores are in the order of the answers only while a single level
    // is in play.
    std::vector<int> AllScores() const {
        std::vector<int> scores;
        for (const auto& level : data->ans_level)
            for (const auto& answer : level.answerElementList)
                scores.push_back(answer.score);
        return scores;
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm15Game, RunsScoreFiveFiveTenTwentyAndAWrongAnswerStartsThemOver) {
    data->maxDifficulty = 1; // no level rise to change the row under the test
    auto& game = Play(1);
    for (bool right : {true, true, true, true, true, false, true})
        ASSERT_TRUE(Answer(right));
    // The fourth right answer reaches 20 and the fifth stays there; the sum is 5 + 5 + 10 + 20 +
    // 20 + 0 + 5 = 65.
    EXPECT_EQ(AllScores(), (std::vector<int>{5, 5, 10, 20, 20, 0, 5}));
    EXPECT_EQ(game.fraction(), 65);
    EXPECT_EQ(game.continuousCorrectAnswer, 1);
}

TEST_F(Bm15Game, ALostBallIsRecordedWrongOnceAndKeepsTheRun) {
    data->maxDifficulty = 1;
    auto& game = Play(1);
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Answer(true));
    const int before = data->GetTotalTopicCount();
    // Nothing pressed: the oldest ball reaches the bottom.
    ASSERT_TRUE(RunUntil([&] { return data->GetTotalTopicCount() > before; }, 20));
    // A further frame would bring out a second record of the same ball.
    RunFrames(1);
    EXPECT_EQ(data->GetTotalTopicCount(), before + 1);
    const auto& lost = data->ans_level.front().answerElementList.back();
    EXPECT_FALSE(lost.isAnsCorrect);
    EXPECT_EQ(game.continuousCorrectAnswer, 2);
    ASSERT_TRUE(Answer(true));
    // Ten points are the pay for the third of a run, so the lost ball neither ended the run of two
    // nor added to it.
    EXPECT_EQ(AllScores().back(), 10);
}

TEST_F(Bm15Game, TheThirdRightAnswerRaisesTheLevelSpeedsTheBallsAndFilesOldBallsLower) {
    auto& game = Play(5);
    // With two balls in the queue, the last one is younger than the ball answered first. Its speed
    // is noted now and compared after the rise.
    ASSERT_TRUE(RunUntil([] { return Queue().size() >= 2; }, 20));
    auto* ball = Effect().BallOf(Queue().back());
    const float slowSpeed = ball->topicPrefabMoveSpeed;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Answer(true));
    EXPECT_EQ(game.currentLevel(), 6);
    // The rise from level 5 to 6 makes balls faster by a quarter: a speed of 40 would become 50.
    EXPECT_NEAR(ball->topicPrefabMoveSpeed, slowSpeed * 10 / 8, 0.01) << "falling balls speed up at once";
    // Balls dealt at level 5 are still filed under it.
    while (!Queue().empty() && Queue().front().Level == 5)
        ASSERT_TRUE(Answer(true));
    ASSERT_GE(data->ans_level.size(), 2u);
    EXPECT_EQ(data->ans_level[0].difficulty, 5);
    EXPECT_EQ(data->ans_level[1].difficulty, 6);
    // The three right answers that caused the rise belong to level 5, along with the old balls
    // answered after it.
    EXPECT_GE(data->ans_level[0].answerElementList.size(), 3u);
    // The new level's row comes before its first ball.
    ASSERT_TRUE(RunUntil([] { return !Queue().empty(); }, 20));
    EXPECT_EQ(Queue().front().Level, 6);
    EXPECT_EQ(game.rowLevel(), 6);
}

TEST_F(Bm15Game, NoBallAsksForADigitTheRowLacksAcrossLevelRises) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        // Start levels run from 1 to 8: seed 7 gives 8 and seed 8 gives 1.
        auto& game = Play(1 + static_cast<int>(seed % 8));
        int unanswerable = 0;
        // Eight right answers in a row go beyond the third, which raises the level, so the row can
        // change while balls are still falling. The loop stops early at level 10.
        for (int answers = 0; answers < 8 && game.currentLevel() < 10; ++answers) {
            ASSERT_TRUE(RunUntil([] { return !Queue().empty(); }, 30)) << seed;
            // Looks at the whole queue, not just the oldest ball, because a ball dealt before a
            // rise still has to find its digit on the row shown now.
            for (const auto& question : Queue()) {
                const auto& digits = View().shownDigits();
                unanswerable +=
                    std::find(digits.begin(), digits.end(), question.AnswerNumber) == digits.end();
            }
            ASSERT_TRUE(Answer(true)) << seed;
        }
        EXPECT_EQ(unanswerable, 0) << "seed " << seed;
        // Each seed needs a scene of its own, and the lookups by type must not find the one just
        // played.
        engine::SceneManager::UnloadSceneAsync(Bm15Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm15Game, ARightBallFlipsWhileFallingAndIsNotReportedAgainAtTheBottom) {
    data->maxDifficulty = 1;
    Play(1);
    ASSERT_TRUE(RunUntil([] { return !Queue().empty(); }, 20));
    // Fetched before answering, because BallOf needs the question, and an answered question leaves
    // the queue.
    auto* ball = Effect().BallOf(Queue().front());
    // Let it fall nearly to the bottom, then answer it.
    auto* area = ball->ParentCanvas;
    // The height is measured from the middle of the area, so its bottom edge lies at minus half
    // the height and the ball stops 20 units above it.
    ASSERT_TRUE(RunUntil([&] { return ball->localPosition().y < -area->rect().height / 2 + 20; }, 20));
    ASSERT_TRUE(Answer(true));
    EXPECT_TRUE(ball->isFlipping());
    RunSeconds(1.5);
    // Idle once the flip ended, so it is parked or already falling again from the top.
    EXPECT_FALSE(ball->isFlipping());
    EXPECT_TRUE(ball->isDefault || ball->localPosition().y > 0);
    // Still the single record of the right answer; a ball reported as lost at the bottom would
    // make it two.
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
}

TEST_F(Bm15Game, FromTheGuideToTheResult) {
    LoadSingle(Bm15Scenes::kGuideScene);
    RunFrames(1);
    auto* guide = engine::SceneManager::FindObjectOfType<Bm15GuideManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Tap("btn_introduction"));
    // Long enough for the demo to reach the point where the hand is up and the first ball is
    // flipping.
    RunSeconds(2.1);
    EXPECT_TRUE(guide->GO_HandPrompt->gameObject().activeSelf());
    EXPECT_TRUE(guide->topicPrefab_1->isFlipping());
    // Returns in the middle of the flip, so the demo has to be stopped and not merely hidden.
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_FALSE(guide->isPlaying());
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm15Scenes::kGameScene));
    ASSERT_TRUE(Answer(true));
    RunSeconds(data->timeLevel * 60.0);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // Balls left alone during the session are recorded as lost, so the count is taken now and
    // compared later instead of being expected to be 1.
    const int recorded = data->GetTotalTopicCount();
    // Longer than the 20 s in which the tests above expect a ball to come or be lost, so a game
    // still dealing would show.
    RunSeconds(30);
    EXPECT_EQ(data->GetTotalTopicCount(), recorded) << "nothing is recorded after the time-out";
}

} // namespace
