/*
 * Checks how a wave of gophers is drawn from the level tables, without loading a scene. Many
 * random seeds are run against the limits on wave size, gophers out, angels and holes, and exact
 * sets of outcomes are compared at the table edges. One test replaces the random draws with fixed
 * functions to pin the order in which holes are taken. The last one checks the rule manager's
 * score multiplier and wave interval as plain functions of run length and level.
 */
#include "games/bm16/Bm16GameRuleManager.h"
#include "games/bm16/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Games::BM16::Bm16GameRuleManager;
using Games::BM16::GophersType;
using Games::BM16::HoleData;
using Games::BM16::TopicData;

// Counts the angels in a wave or on a board; the tests take the rest of a wave as demons.
int Angels(const std::vector<HoleData>& gophers) {
    return static_cast<int>(std::count_if(gophers.begin(), gophers.end(), [](const HoleData& h) {
        return h.gophersType == GophersType::Angel;
    }));
}

TEST(Bm16Topic, WavesOverManySeedsKeepEveryLevelsLimitsInFreeDistinctHoles) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            const auto row = TopicData::TableIndex(level);
            // A board played for a while: waves added, some gophers gone.
            std::vector<HoleData> out;
            for (int wave = 0; wave < 6; ++wave) {
                // The topic is built from the gophers still out, since those use up holes and
                // places that the new wave may not take.
                const TopicData topic(level, out);
                const auto& made = topic.topicDataList;
                const auto [lo, hi] = TopicData::sameTimeAmountList[row];
                ASSERT_LE(static_cast<int>(made.size()), hi);
                ASSERT_LE(static_cast<int>(out.size() + made.size()), TopicData::maxAmountList[row]);
                ASSERT_LE(Angels(out) + Angels(made), TopicData::angelAmount[row]);
                if (level <= 8) {
                    ASSERT_EQ(Angels(made), 0);
                }
                if (level == 9) {
                    ASSERT_LE(Angels(made), 1);
                }
                // Seeded with the occupied holes, so a failed insert below catches both a hole
                // already in use and one given twice within the wave.
                std::set<int> holes;
                for (const auto& h : out)
                    holes.insert(h.hillPosition);
                for (const auto& h : made) {
                    ASSERT_GE(h.hillPosition, 0);
                    ASSERT_LT(h.hillPosition, TopicData::kHoleCount);
                    ASSERT_TRUE(holes.insert(h.hillPosition).second) << "hole " << h.hillPosition << " taken";
                    ASSERT_EQ(h.appearTime, TopicData::appearTimes[row]);
                }
                out.insert(out.end(), made.begin(), made.end());
                // After every second wave the oldest gopher leaves. This frees a hole and a place,
                // so later waves are also tested on a board that is partly refilled.
                if (wave % 2 == 1 && !out.empty()) out.erase(out.begin());
            }
        }
    }
}

TEST(Bm16Topic, WaveSizesAtTheEdgesOfTheTables) {
    const HoleData demonOut{4, 3, GophersType::Demon};
    const struct {
        const char* name;
        int level;
        std::vector<HoleData> out;
        // In the level 10 outcomes each angel takes the place of two demons: 4 demons, or 2 with
        // one angel, or none with two angels.
        std::set<std::pair<int, int>> demonsAndAngels; // every outcome the draws may give
    } cases[] = {{"level 1, none out", 1, {}, {{1, 0}}},
                 {"level 1, one out", 1, {demonOut}, {{0, 0}}},
                 {"level 3, none out: one new", 3, {}, {{1, 0}}},
                 {"level 3, one out: one new", 3, {demonOut}, {{1, 0}}},
                 {"level 10, none out", 10, {}, {{4, 0}, {2, 1}, {0, 2}}},
                 {"level 12 uses the top row", 12, {}, {{4, 0}, {2, 1}, {0, 2}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Equality works both ways: a size not listed fails, and so does a listed one that 300
        // seeds never produce.
        std::set<std::pair<int, int>> seen;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            engine::Random::Seed(seed);
            const TopicData topic(c.level, c.out);
            const int angels = Angels(topic.topicDataList);
            seen.emplace(static_cast<int>(topic.topicDataList.size()) - angels, angels);
        }
        EXPECT_EQ(seen, c.demonsAndAngels);
    }
}

TEST(Bm16Topic, FreeHolesAreTakenInAscendingGuidHashOrder) {
    // Hashes 11, 10, ... 0 for holes 0 ... 11: the wave starts at the last free hole.
    int next = 12;
    // The first function picks the lowest value of a range, which gives a wave of two here. The
    // second counts down through a captured reference, so next must outlive the topic's
    // construction.
    TopicData::Draws draws{[](int min, int) { return min; }, [&next] { return --next; }};
    const TopicData topic(5, {HoleData{3, 11, GophersType::Demon}}, draws);
    // Hole 11 has the lowest hash, 0, but is taken. Holes 10 and 9 follow with hashes 1 and 2.
    ASSERT_EQ(topic.topicDataList.size(), 2u);
    EXPECT_EQ(topic.topicDataList[0].hillPosition, 10);
    EXPECT_EQ(topic.topicDataList[1].hillPosition, 9);
}

TEST(Bm16Rules, RunMultipliersAndWaveIntervals) {
    // The multiplier is 1 up to a run of one, then 2, then 4, and a run of 7 shows that it grows
    // no further.
    const std::pair<int, int> runs[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {7, 4}};
    for (const auto& [run, multiplier] : runs)
        EXPECT_EQ(Bm16GameRuleManager::RunMultiplier(run), multiplier) << run;
    // The levels sit on both sides of each step, 3 to 4, 7 to 8 and 9 to 10, and level 11 keeps
    // the interval of level 10.
    const std::pair<int, double> intervals[] = {{1, 2},   {3, 2},   {4, 1},    {7, 1},
                                                {8, 0.5}, {9, 0.5}, {10, 0.3}, {11, 0.3}};
    for (const auto& [level, seconds] : intervals)
        EXPECT_EQ(Bm16GameRuleManager::IntervalFor(level), seconds) << level;
}

} // namespace
