/*
 * Checks that a scene name keeps its first builder when a second registration is refused, on a
 * registry whose static state the test empties before and after itself.
 */
#include "engine/core/SceneRegistry.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using engine::SceneRegistry;

namespace {

// Not on the engine fixture, which fails any test that registers a name twice.
TEST(SceneRegistryTest, ASecondRegistrationOfANameIsRefusedAndLoggedAndTheFirstBuilderStays) {
    SceneRegistry::Clear();
    int built = 0;
    ASSERT_TRUE(SceneRegistry::Register("Coach", [&built](engine::Scene&) { built = 1; }));
    ASSERT_TRUE(SceneRegistry::Register("Other", [](engine::Scene&) {}));
    support::LogCapture log;

    EXPECT_FALSE(SceneRegistry::Register("Coach", [&built](engine::Scene&) { built = 2; }));

    EXPECT_TRUE(log.HasError("\"Coach\" is registered already"));
    int index = -1;
    const auto* builder = SceneRegistry::Find("Coach", &index);
    ASSERT_NE(builder, nullptr);
    // Coach went in before Other, so its index is 0, and the refused call must not have moved it.
    EXPECT_EQ(index, 0);
    engine::Scene scene("Coach");
    (*builder)(scene);
    EXPECT_EQ(built, 1);
    SceneRegistry::Clear();
}

} // namespace
