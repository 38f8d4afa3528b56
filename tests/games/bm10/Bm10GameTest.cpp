/*
 * Tests the block-finding game: some cells of a grid show blocks for a while, and then the player
 * has to tap those cells from memory. The topic test checks the grid for each level without a
 * scene. The fixture loads the game and solves or fails a topic by reading the block positions
 * from it, always after waiting for answering to open. Finding all blocks raises the level and
 * tapping an empty cell lowers it, and the tests follow this through the records, the grid layout
 * and the hint.
 */
#include "games/bm10/Bm10GameRuleManager.h"
#include "games/bm10/Bm10GameUIHandler.h"
#include "games/bm10/Bm10Scenes.h"
#include "games/bm10/TopicData.h"

#include "support/GameSessionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Games::BM10;

TEST(Bm10Topic, GridsFollowTheLevelTableAndLevelsOutsideItAreClamped) {
    // Levels above 9 get the grid of level 9, and those below 1 the grid of level 1. The cells
    // fill whole rows, as in 42 cells over 7 columns making 6 rows.
    const struct {
        int level, cells, blocks, columns;
    } cases[] = {{1, 4, 1, 2},   {2, 6, 2, 3},    {3, 9, 3, 3},   {4, 12, 4, 4},
                 {5, 16, 6, 4},  {6, 20, 8, 5},   {7, 25, 10, 5}, {8, 30, 12, 6},
                 {9, 42, 14, 7}, {10, 42, 14, 7}, {0, 4, 1, 2},   {-3, 4, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const TopicData topic(c.level);
        EXPECT_EQ(topic.totalGridAmount, c.cells);
        EXPECT_EQ(topic.answerAmount, c.blocks);
        EXPECT_EQ(topic.columnCount, c.columns);
        // A copy is sorted, since the topic is const; sorting puts equal indices side by side,
        // where unique would find them.
        auto blocks = topic.answerGridIndexData;
        std::sort(blocks.begin(), blocks.end());
        EXPECT_EQ(std::unique(blocks.begin(), blocks.end()), blocks.end());
        // Has to hold before front and back are read, which need at least one block.
        ASSERT_EQ(static_cast<int>(blocks.size()), c.blocks);
        EXPECT_GE(blocks.front(), 0);
        EXPECT_LT(blocks.back(), c.cells);
    }
}

class Bm10Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm10");
        // Level 9 is the top row of the level table.
        data->maxDifficulty = 9;
        data->answer_score = 20;
        data->timeLevel = data->defaulTime = 3;
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm10Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm10GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm10GameRuleManager>(*data, Bm10Scenes::kGameScene, level);
    }
    static Bm10GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm10GameUIHandler>(); }
    static engine::ui::Button& Cell(int index) {
        return *View().answerButtons[static_cast<std::size_t>(index)];
    }
    bool WaitForAnswering(const Bm10GameRuleManager& game) {
        return RunUntil([&game] { return game.startAnswer(); }, 10);
    }
    // Finds the lowest cell without a block. The loop ends because every grid in the table has
    // more cells than blocks, 4 to 1 at the smallest.
    static int EmptyCell(const Bm10GameRuleManager& game) {
        int cell = 0;
        while (game.currentTopicData()->IsBlock(cell))
            ++cell;
        return cell;
    }
    void Solve(Bm10GameRuleManager& game) {
        ASSERT_TRUE(WaitForAnswering(game));
        // Copied, because the last tap completes the topic and the game may replace it while the
        // loop is still using the list.
        const auto blocks = game.currentTopicData()->answerGridIndexData;
        for (const int block : blocks)
            ASSERT_TRUE(Tap(Cell(block)));
        RunSeconds(0.1);
    }
    // One tap on an empty cell is enough to end the topic as wrong.
    void Fail(Bm10GameRuleManager& game) {
        ASSERT_TRUE(WaitForAnswering(game));
        ASSERT_TRUE(Tap(Cell(EmptyCell(game))));
        RunSeconds(0.1);
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm10Game, LevelOneIsTwoByTwoWithOneBlockAndItsTapRaisesTheLevel) {
    auto& game = Play(1);
    const auto& topic = *game.currentTopicData();
    // The column limit of the layout is what makes the four cells a two by two square.
    EXPECT_EQ(View().answerButtonsGridLayoutGroup->constraintCount(), 2);
    EXPECT_EQ(std::count_if(View().answerButtons.begin(), View().answerButtons.end(),
                            [](auto* cell) { return cell->gameObject().activeSelf(); }),
              4);
    ASSERT_EQ(topic.answerGridIndexData.size(), 1u);
    // Taps while the blocks show are refused with the game's own message.
    ASSERT_TRUE(Tap(Cell(topic.answerGridIndexData[0])));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, Bm10GameRuleManager::kNotOpenMessage));
    // The level's entry is there from the start, and the refused tap added nothing to it.
    EXPECT_TRUE(data->ans_level[0].answerElementList.empty());
    Solve(game);
    EXPECT_EQ(game.currentLevel(), 2);
    // The answer is filed under level 1, where it was given, and not under the level it raised.
    ASSERT_EQ(data->ans_level[0].answerElementList.size(), 1u);
    const auto& answer = data->ans_level[0].answerElementList[0];
    EXPECT_TRUE(answer.isAnsCorrect);
    EXPECT_EQ(answer.score, 20);
    // Timed from the moment the blocks showed.
    EXPECT_GE(answer.millisecond, 5.0f);
}

TEST_F(Bm10Game, AWrongTopicLowersTheLevelAndRevisitedLevelsKeepTheirOneEntry) {
    // The levels run 1, 2, 3, then back to 2 after the wrong topic, and up to 3 again.
    auto& game = Play(1);
    Solve(game);
    Solve(game);
    EXPECT_EQ(game.currentLevel(), 3);
    ASSERT_TRUE(WaitForAnswering(game));
    // A found block tapped again changes nothing; the first empty cell ends the topic.
    const int block = game.currentTopicData()->answerGridIndexData[0];
    // Level 3 has three blocks, so finding one leaves the topic open for the second tap and for
    // the wrong one.
    ASSERT_TRUE(Tap(Cell(block)));
    ASSERT_TRUE(Tap(Cell(block)));
    EXPECT_EQ(game.currentLevel(), 3);
    ASSERT_TRUE(Tap(Cell(EmptyCell(game))));
    EXPECT_TRUE(View().gameObject_faultPrompt->activeSelf());
    EXPECT_EQ(game.currentLevel(), 2);
    RunSeconds(0.1);
    Solve(game);
    EXPECT_EQ(game.currentLevel(), 3);
    // Coming back to level 2 reuses its entry, so there are three entries and level 2 holds two
    // answers. The last visit to level 3 is still unanswered, which leaves only the wrong topic
    // filed there.
    ASSERT_EQ(data->ans_level.size(), 3u);
    EXPECT_EQ(data->ans_level[0].difficulty, 1);
    EXPECT_EQ(data->ans_level[1].difficulty, 2);
    EXPECT_EQ(data->ans_level[2].difficulty, 3);
    EXPECT_EQ(data->ans_level[1].answerElementList.size(), 2u);
    ASSERT_EQ(data->ans_level[2].answerElementList.size(), 1u);
    EXPECT_FALSE(data->ans_level[2].answerElementList[0].isAnsCorrect);
    EXPECT_EQ(data->ans_level[2].answerElementList[0].score, 0);
    // Three solved topics at 20 each make 60; the wrong one takes nothing away.
    EXPECT_EQ(game.fraction(), 60);
}

TEST_F(Bm10Game, AtLevelOneAWrongTopicStaysAtOne) {
    auto& game = Play(1);
    Fail(game);
    // Level 1 is the floor, so the topic is repeated there and no further entry is made.
    EXPECT_EQ(game.currentLevel(), 1);
    EXPECT_EQ(data->ans_level.size(), 1u);
}

TEST_F(Bm10Game, LevelNineShowsFortyTwoCellsInSevenColumnsEachAtLeast150Units) {
    auto& game = Play(9);
    EXPECT_EQ(game.currentTopicData()->answerAmount, 14);
    EXPECT_EQ(View().answerButtonsGridLayoutGroup->constraintCount(), 7);
    std::vector<float> lefts;
    for (int i = 0; i < 42; ++i) {
        auto& cell = Cell(i);
        ASSERT_TRUE(cell.gameObject().activeSelf()) << i;
        const auto* rect = cell.gameObject().GetComponent<engine::RectTransform>();
        EXPECT_GE(rect->rect().width, 150) << i;
        EXPECT_GE(rect->rect().height, 150) << i;
        // Eight positions are enough: the seven of the first row and the start of the second.
        if (i < 8) lefts.push_back(rect->anchoredPosition().x);
    }
    // Seven to a row: the eighth cell starts the next row under the first.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.begin() + 7));
    EXPECT_FLOAT_EQ(lefts[7], lefts[0]);
}

TEST_F(Bm10Game, TheHintPointsBesideTheFirstUnfoundBlockOfTheNewlyLaidOutGrid) {
    // Set before loading, as the hint's delay applies to the topics that follow.
    data->SetGamePromptTime(1);
    auto& game = Play(1);
    // Solving level 1 first leads to level 2, whose two blocks allow the hint to move on, and
    // whose cells have been laid out anew.
    Solve(game);
    ASSERT_TRUE(WaitForAnswering(game));
    // A reference is enough here, as one of the two blocks stays unfound and the topic is not
    // replaced.
    const auto& blocks = game.currentTopicData()->answerGridIndexData;
    const auto expect = [](int cell) {
        const auto at = Cell(cell).gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
        const auto mark = View().gameObject_prompt->GetComponent<engine::RectTransform>()->anchoredPosition();
        // The mark sits 40 to the left of the cell's position and 60 below it.
        EXPECT_FLOAT_EQ(mark.x, at.x - 40);
        EXPECT_FLOAT_EQ(mark.y, at.y - 60);
    };
    // The mark is already in place while still hidden; the delay merely switches it on.
    expect(blocks[0]);
    EXPECT_FALSE(View().gameObject_prompt->activeSelf());
    RunSeconds(1.1);
    EXPECT_TRUE(View().gameObject_prompt->activeSelf());
    ASSERT_TRUE(Tap(Cell(blocks[0])));
    EXPECT_FALSE(View().gameObject_prompt->activeSelf());
    // Finding the first block hides the mark and moves it to the next unfound one straight away.
    expect(blocks[1]);

    // A new grid stands as soon as it is set, not a frame later.
    View().FreshNewTopic(TopicData(9));
    // The last of the 42 cells has the most rows and columns before it, so a layout put off to the
    // next frame would show here as a change of position.
    const auto* last = Cell(41).gameObject().GetComponent<engine::RectTransform>();
    const auto atOnce = last->anchoredPosition();
    RunFrames(1);
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, atOnce.x);
    EXPECT_FLOAT_EQ(last->anchoredPosition().y, atOnce.y);
}

} // namespace
