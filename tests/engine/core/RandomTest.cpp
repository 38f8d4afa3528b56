/*
 * Checks the random source by drawing many values and comparing their spread, their bounds or
 * their exact sequence. Most tests set the seed first, which makes their results the same on each
 * run. The generator's state is shared, so a draw made in between would shift all later ones.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Random;

TEST(Random, WholeRangeCoversExactlyItsValues) {
    Random::Seed(7);
    struct Case {
        int min, max, lowest, highest;
    };
    // The larger bound is left out, also when the bounds come reversed: 5 and 2 give 2 to 4. Equal
    // bounds give that one value.
    for (auto [min, max, lowest, highest] :
         {Case{0, 4, 0, 3}, Case{-2, 3, -2, 2}, Case{5, 2, 2, 4}, Case{3, 3, 3, 3}, Case{0, 1, 0, 0}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(min, max));
        EXPECT_EQ(*seen.begin(), lowest) << min << ".." << max;
        EXPECT_EQ(*seen.rbegin(), highest) << min << ".." << max;
        // Lowest, highest and count together rule out gaps: -2 to 2 must show 5 different values.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(highest - lowest + 1)) << min << ".." << max;
    }
}

TEST(Random, RealRangeStaysWithinBothBounds) {
    Random::Seed(11);
    struct Case {
        float min, max;
    };
    // Unlike whole numbers, real ranges may return either bound, in whichever order they are
    // given.
    for (auto [min, max] : {Case{0.0f, 1.0f}, Case{-3.5f, 2.0f}, Case{4.0f, 4.0f}, Case{2.0f, -1.0f}}) {
        for (int i = 0; i < 5000; ++i) {
            float value = Random::Range(min, max);
            EXPECT_GE(value, std::min(min, max));
            EXPECT_LE(value, std::max(min, max));
        }
    }
    for (int i = 0; i < 5000; ++i) {
        float value = Random::Value();
        ASSERT_TRUE(value >= 0.0f && value <= 1.0f) << value;
    }
}

TEST(Random, SeedMakesDrawsRepeatable) {
    auto draws = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(Random::Range(0, 1000));
        // The hash key must follow the seed as well.
        values.push_back(Random::GuidHashKey());
        return values;
    };
    Random::Seed(42);
    auto first = draws();
    Random::Seed(42);
    EXPECT_EQ(draws(), first);
}

TEST(Random, ShuffleDrawsEachItemFromThoseLeft) {
    std::vector<std::string> items{"a", "b", "c", "d", "e", "f"};
    Random::Seed(3);
    // Replays the shuffle by hand with the same seed. If the first index is 2, c is taken and a,
    // b, d, e, f are left, so a second 2 takes d. Shuffle must make the same draws in the same
    // order to match.
    std::vector<std::string> left = items, expected;
    while (!left.empty()) {
        auto index = Random::Range(0, static_cast<int>(left.size()));
        expected.push_back(left[static_cast<std::size_t>(index)]);
        left.erase(left.begin() + index);
    }
    Random::Seed(3);
    auto shuffled = items;
    Random::Shuffle(shuffled);
    EXPECT_EQ(shuffled, expected);
    std::vector<std::string> empty;
    Random::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Random, GuidsAreVersionFourAndFresh) {
    // The third group starts with the version digit 4, the fourth with 8, 9, a or b.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> guids;
    for (int i = 0; i < 100; ++i) {
        auto guid = Random::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        guids.insert(guid);
    }
    EXPECT_EQ(guids.size(), 100u);
}

} // namespace
