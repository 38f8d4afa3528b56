/*
 * Runs ScatterPlacement::Place on requests that can and cannot be met and checks the layout it
 * returns. Place draws from the global engine::Random, so the tests seed it before the calls whose
 * layout matters. A request that fits has to keep spacing, areas and no-go rectangles; one that
 * does not fit still returns the full count of positions, with keepsEveryRule false.
 */
#include "framework/games/ScatterPlacement.h"

#include "support/LogCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using Games::Common::ScatterPlacement;
using Games::Common::ScatterRequest;

bool InAny(engine::Vector2 p, const std::vector<engine::Rect>& areas) {
    // Edges count as inside here, so a point exactly on xMax or yMax passes.
    for (const auto& area : areas)
        if (p.x >= area.xMin() && p.x <= area.xMax() && p.y >= area.yMin() && p.y <= area.yMax()) return true;
    return false;
}

bool InNoGo(engine::Vector2 p, const std::vector<engine::Rect>& noGo) {
    for (const auto& area : noGo)
        if (area.Contains(p)) return true;
    return false;
}

// A canvas-sized sky with a bar across the top and a tower down the left, as the games lay them out.
ScatterRequest CloudsOnACanvas(int count) {
    // Each rectangle is x, y, width, height. The bar covers y 600 to 768 and the tower x -1024 to
    // -624 below it, so the free part is 1648 by 1368.
    return {count, 117.5f, {{-1024, -768, 2048, 1536}}, {{-1024, 600, 2048, 168}, {-1024, -768, 400, 1368}}};
}

TEST(ScatterPlacement, KeepsSpacingAreasAndNoGoRectanglesOverManySeeds) {
    const ScatterRequest requests[] = {
        CloudsOnACanvas(10),
        // Two separate areas with a no-go rectangle over part of one.
        {12, 150, {{-900, -600, 600, 1200}, {300, -600, 600, 1200}}, {{300, -100, 600, 200}}},
    };
    for (const auto& request : requests) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            engine::Random::Seed(seed);
            const auto result = ScatterPlacement::Place(request);
            ASSERT_TRUE(result.keepsEveryRule) << seed;
            ASSERT_EQ(result.positions.size(), static_cast<std::size_t>(request.count));
            EXPECT_GE(ScatterPlacement::ClosestPair(result.positions), request.minimumDistance) << seed;
            for (const auto& p : result.positions) {
                EXPECT_TRUE(InAny(p, request.areas)) << seed;
                EXPECT_FALSE(InNoGo(p, request.noGoAreas)) << seed;
            }
        }
    }
}

TEST(ScatterPlacement, AnImpossibleRequestEndsWithTheBestLayoutAndOneWarning) {
    struct Case {
        const char* what;
        ScatterRequest request;
    };
    // Thirty points 400 apart need discs of radius 200, about 3.77 million square units together,
    // but in and around this square they have only 1400 by 1400, or 1.96 million. In the second
    // case the no-go rectangle spans -10 to 190 on both axes and swallows the area.
    const Case cases[] = {
        {"too many for the room", {30, 400, {{0, 0, 1000, 1000}}, {}}},
        {"the whole area is no-go", {3, 10, {{0, 0, 100, 100}}, {{-10, -10, 200, 200}}}},
    };
    for (const auto& [what, request] : cases) {
        engine::Random::Seed(3);
        int warnings = 0;
        const auto token = engine::Log::AddSink([&warnings](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Warning) ++warnings;
        });
        const auto result = ScatterPlacement::Place(request);
        // The sink refers to the local counter, so it is removed while that counter still exists.
        engine::Log::RemoveSink(token);
        EXPECT_EQ(warnings, 1) << what;
        EXPECT_FALSE(result.keepsEveryRule) << what;
        EXPECT_EQ(result.positions.size(), static_cast<std::size_t>(request.count)) << what;
        EXPECT_LE(result.draws, ScatterPlacement::kMaximumDraws + request.count) << what;
    }
    // The best layout of a crowded request still spreads out instead of piling up.
    engine::Random::Seed(3);
    const auto crowded = ScatterPlacement::Place({30, 400, {{0, 0, 1000, 1000}}, {}});
    EXPECT_GT(ScatterPlacement::ClosestPair(crowded.positions), 50);
}

TEST(ScatterPlacement, TheSameSeedGivesTheSameLayout) {
    engine::Random::Seed(42);
    const auto first = ScatterPlacement::Place(CloudsOnACanvas(7)).positions;
    engine::Random::Seed(42);
    EXPECT_EQ(ScatterPlacement::Place(CloudsOnACanvas(7)).positions, first);
    engine::Random::Seed(43);
    EXPECT_NE(ScatterPlacement::Place(CloudsOnACanvas(7)).positions, first);
}

TEST(ScatterPlacement, NothingToPlaceOrNowhereToPlaceIt) {
    EXPECT_TRUE(ScatterPlacement::Place({0, 100, {{0, 0, 10, 10}}, {}}).positions.empty());
    support::LogCapture log;
    // A rectangle of zero width offers no room, yet the caller still gets its two positions,
    // together with a logged error.
    const auto result = ScatterPlacement::Place({2, 100, {{0, 0, 0, 10}}, {}});
    EXPECT_FALSE(result.keepsEveryRule);
    EXPECT_EQ(result.positions.size(), 2u);
    EXPECT_TRUE(log.HasError("沒有可放置的區域"));
}

} // namespace
