#include "engine/core/OwnedCallback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Owner : public Component {};

class OwnedCallbackTest : public support::EngineFixture {};

TEST_F(OwnedCallbackTest, RunsOnlyWhileItsOwnerLivesAndFromItsDestroyOn) {
    OwnedCallback<int> callback;
    int received = 0;
    auto& owner = GameObject::Create("Owner").AddComponent<Owner>();
    callback.Set(owner, [&](int value) { received += value; });
    // Disabled is not gone: a dialog may answer while its opener is hidden.
    owner.SetEnabled(false);
    callback(1);
    EXPECT_EQ(received, 1);

    Destroy(owner.gameObject());
    EXPECT_FALSE(callback);
    callback(10);
    RunFrames(1);
    callback(100);
    EXPECT_EQ(received, 1);
}

TEST_F(OwnedCallbackTest, AnAppOwnedActionRunsAndResetSilencesEither) {
    OwnedCallback<> callback;
    int runs = 0;
    EXPECT_FALSE(callback);
    callback();
    callback.SetOwnedByApp([&] { ++runs; });
    callback();
    EXPECT_EQ(runs, 1);
    callback.Reset();
    callback();
    EXPECT_EQ(runs, 1);
}

TEST_F(OwnedCallbackTest, AnActionMaySetItsOwnSlotAnewWhileItRuns) {
    OwnedCallback<> callback;
    auto& owner = GameObject::Create("Owner").AddComponent<Owner>();
    int first = 0;
    int second = 0;
    callback.Set(owner, [&] {
        ++first;
        callback.Set(owner, [&] { ++second; });
    });
    callback();
    callback();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
