#pragma once

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

// A headless Engine on the virtual clock with "now" fixed at 2026-03-15 10:00:00 local time; the scene
// registry is empty at the start and the end of each test, and a name registered twice fails the test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    void RunFrames(int count) { engine_->RunFrames(count); }
    void RunSeconds(double seconds) { engine_->RunSeconds(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds = 10.0) {
        return engine_->RunUntil(predicate, maxSeconds);
    }

    // The clock of the Engine that SetUp makes; a benchmark of window frames sets Real before SetUp.
    engine::ClockMode clockMode = engine::ClockMode::Virtual;

    // 2026-03-15 10:00:00 in the local time zone.
    static engine::Time::WallClock::time_point FixedNow();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> doubleRegistrations_;
    std::uint64_t logSink_ = 0;
};

} // namespace support
