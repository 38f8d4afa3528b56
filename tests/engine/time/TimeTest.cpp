/*
 * Checks the engine clock by running virtual frames and comparing scaled time, unscaled time,
 * fixed steps and the calendar clock. The fixture drives the frames, so the results do not depend
 * on how fast the machine is. Scale changes affect scaled time and fixed steps, while unscaled
 * time and Now run on.
 */
#include "engine/time/Time.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {

class FixedCounter : public Component {
public:
    int steps = 0;
    double stepLength = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime gives the fixed length, not the frame's; the test compares
        // it with fixedDeltaTime.
        stepLength = Time::deltaTime();
    }
};

using TimeTest = support::EngineFixture;

TEST_F(TimeTest, VirtualFramesLastASixtiethAndFollowTheScale) {
    RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-12);

    Time::SetTimeScale(0.5f);
    RunFrames(60);
    // One second at full scale plus one at half: 1.0 + 0.5.
    EXPECT_NEAR(Time::time(), 1.5, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-9);
    EXPECT_NEAR(Time::deltaTime() * Time::kFramesPerSecond, 0.5, 1e-9) << "per-frame motion halves";
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-9);

    support::LogCapture log;
    Time::SetTimeScale(-1.0f);
    // A negative scale is refused with an error, and the earlier 0.5 stays.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.HasError("time scale"));
}

TEST_F(TimeTest, FixedStepsRunOnScaledTimeAndStopAtScaleZero) {
    auto& counter = GameObject::Create("Physics").AddComponent<FixedCounter>();
    RunFrames(60);
    // The first frame only starts the component; its fixed steps begin the frame after.
    EXPECT_NEAR(counter.steps, 50, 1);
    EXPECT_DOUBLE_EQ(counter.stepLength, Time::fixedDeltaTime());

    int before = counter.steps;
    Time::SetTimeScale(0.0f);
    RunFrames(120);
    EXPECT_EQ(counter.steps, before);

    Time::SetTimeScale(2.0f);
    RunFrames(60);
    // Sixty frames at double scale are two scaled seconds, at 50 steps each.
    EXPECT_NEAR(counter.steps - before, 100, 1);
}

TEST_F(TimeTest, NowStartsAtTheFixedPointAndRunsWithUnscaledTime) {
    auto start = FixedNow();
    EXPECT_EQ(Time::Now(), start);
    Time::SetTimeScale(0.0f);
    RunSeconds(90);
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Time::Now() - start);
    EXPECT_NEAR(static_cast<double>(elapsed.count()), 90'000.0, 1.0);
    Time::SetNow(start + std::chrono::hours(24));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Time::Now() - start).count(), 24 * 3600);
}

} // namespace
