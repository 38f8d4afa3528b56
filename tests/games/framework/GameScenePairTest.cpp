/*
 * Instantiates GameScenePair for four numbers, copies its name constants into strings and compares
 * them with names built by hand from two digits, so a lost leading zero or a mixed-up suffix
 * fails.
 */
#include "framework/games/GameScenePair.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Games::Common::GameScenePair;

struct Names {
    std::string game, guide, table, ruleManager, guideManager;
};

template <int Number> Names NamesOf() {
    using Pair = GameScenePair<Number>;
    return {Pair::kGameScene, Pair::kGuideScene, Pair::kTable, Pair::kRuleManagerObject,
            Pair::kGuideManagerObject};
}

// Every name follows from the number alone, with both of its digits.
TEST(GameScenePair, NamesTheScenesTableAndManagersAfterTheNumber) {
    // Number is a template argument, so a loop cannot supply it; each instantiation is written out
    // and paired with its digits.
    const struct {
        Names names;
        const char* digits;
    } cases[] = {{NamesOf<1>(), "01"}, {NamesOf<9>(), "09"}, {NamesOf<10>(), "10"}, {NamesOf<99>(), "99"}};
    for (const auto& c : cases) {
        const std::string nn = c.digits;
        EXPECT_EQ(c.names.game, "bm" + nn);
        EXPECT_EQ(c.names.guide, "bm" + nn + "_guide");
        EXPECT_EQ(c.names.table, "bm" + nn);
        EXPECT_EQ(c.names.ruleManager, "Bm" + nn + "GameRuleManager");
        EXPECT_EQ(c.names.guideManager, "Bm" + nn + "GuideManager");
    }
}

} // namespace
