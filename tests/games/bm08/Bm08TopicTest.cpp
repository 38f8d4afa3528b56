/*
 * Checks the swap plan of a topic without loading a scene. The swaps are replayed on a four-place
 * model that knows only where the gem is, over many seeds and levels. The other tests limit how
 * long the clips of a level-ten topic can take and pin the speed for each level. The random
 * generator is seeded before each topic is built, because the constructor draws from it.
 */
#include "games/bm08/Bm08GameRuleManager.h"
#include "games/bm08/TopicData.h"

#include "core/AssetFileReader.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using namespace Games::BM08;

class Bm08Topic : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
};

// The decoy count the engine's draw gives for n gem swaps: [lower, upper) with reversed bounds swapped.
std::pair<int, int> DecoyBounds(int gemSwaps, int maxChange) {
    // For a top of 4, one gem swap gives the range [1, 3), so 1 or 2 decoys. Three gem swaps give
    // 3 and 1, swapped to [1, 3), so again 1 or 2. Two gem swaps give equal bounds, and the count
    // is exactly 2.
    const int lower = gemSwaps, upper = maxChange - gemSwaps;
    if (lower == upper) return {lower, lower};
    return lower < upper ? std::pair{lower, upper - 1} : std::pair{upper, lower - 1};
}

TEST_F(Bm08Topic, ReplayingTheSwapsOnModelChestsEndsWithTheGemWhereTheTopicSays) {
    std::set<int> starts;
    for (int level = 1; level <= 10; ++level) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            engine::Random::Seed(seed);
            // At level 5 the arguments are 5, 5, 8 and 4. The gem must then move 5 to 7 times, so
            // the 8 is an exclusive top, and it is also the top from which the decoy range is
            // worked out.
            const TopicData topic(level, level, level + 3, 4);
            std::array<bool, 4> holdsGem{};
            holdsGem[static_cast<std::size_t>(topic.diamondStartIndex)] = true;
            int gemSwaps = 0;
            for (const auto& swap : topic.treasureChestPath) {
                ASSERT_NE(swap.firstPos, swap.secondPos);
                const auto a = static_cast<std::size_t>(swap.firstPos),
                           b = static_cast<std::size_t>(swap.secondPos);
                if (swap.isDiamondPosition) {
                    ++gemSwaps;
                    // Direction counts: after a gem swap from a to b, the next gem swap has to
                    // name b as its firstPos.
                    ASSERT_TRUE(holdsGem[a]) << "a gem swap starts at the gem's chest";
                } else {
                    ASSERT_FALSE(holdsGem[a] || holdsGem[b]) << "a decoy never moves the gem";
                }
                // Applied to decoys as well; both places are empty then, so the model does not
                // change.
                std::swap(holdsGem[a], holdsGem[b]);
            }
            EXPECT_TRUE(holdsGem[static_cast<std::size_t>(topic.diamondEndIndex)]);
            EXPECT_GE(gemSwaps, level);
            EXPECT_LE(gemSwaps, level + 2);
            const auto [fewest, most] = DecoyBounds(gemSwaps, level + 3);
            const int decoys = static_cast<int>(topic.treasureChestPath.size()) - gemSwaps;
            EXPECT_GE(decoys, fewest);
            EXPECT_LE(decoys, most);
            starts.insert(topic.diamondStartIndex);
        }
    }
    // Over the 3000 topics the gem has to start at each of the four places at least once, and
    // nowhere else.
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Bm08Topic, LevelTenSwapsWithTheShippedClipLengthStayUnderEightSeconds) {
    const auto asset = AssetFileReader::ReadObject(engine::Paths::AssetsFolder() / "games/bm08.json");
    ASSERT_TRUE(asset);
    // The clip length comes from the shipped asset, so lengthening it there can fail this test.
    const double clip = asset->at("designValues").at("SwapClipSeconds").get<double>();
    const float speed = Bm08GameRuleManager::AnimationSpeedFor(10);
    double longest = 0;
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        engine::Random::Seed(seed);
        const TopicData topic(10, 10, 13, 4);
        // Counts clip time alone, not the pauses between swaps. The longest plan has 12 gem swaps
        // and 11 decoys; at a clip of 0.4 s that would take 23 * 0.4 / 1.2 = 7.67 s, close to the
        // limit.
        longest = std::max(longest, static_cast<double>(topic.treasureChestPath.size()) * clip / speed);
    }
    EXPECT_LT(longest, 8.0);
}

TEST_F(Bm08Topic, SpeedRisesToOnePointTwoFromLevelFive) {
    // The speed grows by 0.05 a level from 1.0 and stops at 1.2, so level 4 has 1 + 3 * 0.05 =
    // 1.15 and level 10 the same as level 5.
    const std::pair<int, float> table[] = {{1, 1.0f},  {2, 1.05f}, {3, 1.1f},
                                           {4, 1.15f}, {5, 1.2f},  {10, 1.2f}};
    for (const auto& [level, speed] : table)
        EXPECT_FLOAT_EQ(Bm08GameRuleManager::AnimationSpeedFor(level), speed) << level;
}

} // namespace
