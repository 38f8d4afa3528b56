/*
 * The rules of the game are tested here without scenes: column to bottle mapping, falling rows,
 * juice levels and the guide's demo rows. Rows take their random source as an argument, so a test
 * can feed a script for exact results or the seeded engine generator for broad coverage.
 */
#include "games/bm01/Bm01DemoRows.h"
#include "games/bm01/JuiceAmount.h"
#include "games/bm01/JuicePosition.h"
#include "games/bm01/JuiceRows.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

using namespace Games::BM01;

TEST(Bm01Model, AnyColumnButMiddleAndRightNamesTheLeftBottle) {
    const std::pair<int, JuicePosition> cases[] = {{0, JuicePosition::Left},  {1, JuicePosition::Middle},
                                                   {2, JuicePosition::Right}, {3, JuicePosition::Left},
                                                   {-1, JuicePosition::Left}, {99, JuicePosition::Left}};
    for (const auto& [value, position] : cases)
        EXPECT_EQ(ToJuicePosition(value), position) << value;
}

TEST(Bm01Model, RowsAreDrawnTopFirstAndFallOneRowWithANewTopDrop) {
    // The first four values fill the rows from the top, and each drop takes one more: 1, then 0.
    // Six draws use up the script exactly; a seventh would read from an empty deque.
    std::deque<int> script{2, 0, 1, 2, 1, 0};
    std::vector<std::pair<int, int>> bounds;
    const JuiceRows::Draw draw = [&](int min, int max) {
        bounds.emplace_back(min, max);
        const int value = script.front();
        script.pop_front();
        return value;
    };
    JuiceRows rows;
    rows.Initialize(draw);
    EXPECT_EQ(rows.columns(), (JuiceRows::Columns{2, 0, 1, 2}));
    // The last column is the target, here 2, the right bottle.
    EXPECT_EQ(rows.target(), JuicePosition::Right);
    // Drop returns the columns as they were before the fall, while columns() already shows the new
    // state.
    EXPECT_EQ(rows.Drop(draw), (JuiceRows::Columns{2, 0, 1, 2}));
    EXPECT_EQ(rows.columns(), (JuiceRows::Columns{1, 2, 0, 1}));
    rows.Drop(draw);
    EXPECT_EQ(rows.columns(), (JuiceRows::Columns{0, 1, 2, 0}));
    EXPECT_EQ(rows.target(), JuicePosition::Left);
    for (const auto& bound : bounds)
        EXPECT_EQ(bound, (std::pair<int, int>{0, 3}));
}

TEST(Bm01Model, OverManySeedsEveryColumnIsABottleAndEveryColumnGetsTargeted) {
    int targets[3] = {0, 0, 0};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        JuiceRows rows;
        rows.Initialize(JuiceRows::FromEngineRandom());
        for (int fall = 0; fall < 30; ++fall) {
            // This has to be a copy, since Drop changes the rows it is later compared with.
            const auto before = rows.columns();
            for (int column : before)
                ASSERT_TRUE(column >= 0 && column < 3) << seed;
            ++targets[ColumnOf(rows.target())];
            rows.Drop(JuiceRows::FromEngineRandom());
            for (int row = 1; row < JuiceRows::kRowCount; ++row)
                ASSERT_EQ(rows.column(row), before[row - 1]);
        }
    }
    for (int count : targets)
        EXPECT_GT(count, 1500);
}

TEST(Bm01Model, JuiceRisesAtTheFifthTenthAndFifteenthAnswerAndThenStays) {
    // The cases sit on both sides of each change: 4 answers give step 0 and 5 give step 1. From 20
    // on there is no step at all, which differs from repeating step 3 and means the juice is left
    // where it is.
    const struct {
        int answers;
        std::optional<int> step;
    } cases[] = {{1, 0},
                 {4, 0},
                 {5, 1},
                 {9, 1},
                 {10, 2},
                 {14, 2},
                 {15, 3},
                 {19, 3},
                 {20, std::nullopt},
                 {40, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(JuiceAmount::LevelFor(c.answers * JuiceAmount::kPerRightAnswer), c.step)
            << c.answers << " answers";
}

TEST(Bm01Model, TheDemoEndsInColumnsFixedByItsFirstDraw) {
    const struct {
        int third;
        // Each fall moves the columns down one place and puts the other of 0 and 1 on top.
        // Starting from 2, the rows 1, 0, 2 become 0, 1, 0: the 2 drops out at the first fall, and
        // from there the case matches the one that started from 1.
        Bm01DemoRows::Columns setUp, afterOne, afterTwo;
    } cases[] = {{0, {0, 1, 0}, {1, 0, 1}, {0, 1, 0}},
                 {1, {1, 0, 1}, {0, 1, 0}, {1, 0, 1}},
                 {2, {1, 0, 2}, {0, 1, 0}, {1, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.third);
        Bm01DemoRows rows;
        rows.SetUp(c.third);
        EXPECT_EQ(rows.columns(), c.setUp);
        rows.Fall();
        EXPECT_EQ(rows.columns(), c.afterOne);
        rows.Fall();
        EXPECT_EQ(rows.columns(), c.afterTwo);
    }
}

} // namespace
