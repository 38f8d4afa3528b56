/*
 * Gives each test a new engine with a fixed wall clock, and collects registry errors from the log
 * while the test runs so that tear-down can report them as failures.
 */
#include "support/EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"

#include <ctime>
#include <string_view>

namespace support {

void EngineFixture::SetUp() {
    engine::SceneRegistry::Clear();
    doubleRegistrations_.clear();
    // The sink captures this, so TearDown must remove it before the fixture goes.
    logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error && line.find("SceneRegistry:") != std::string_view::npos)
            doubleRegistrations_.emplace_back(line);
    });
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{clockMode});
    engine::Time::SetNow(FixedNow());
}

void EngineFixture::TearDown() {
    engine::Log::RemoveSink(logSink_);
    for (const auto& line : doubleRegistrations_)
        ADD_FAILURE() << line;
    engine_.reset();
    engine::Time::ResetNow();
    engine::SceneRegistry::Clear();
}

engine::Time::WallClock::time_point EngineFixture::FixedNow() {
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026; tm_isdst -1 lets
    // mktime work out daylight saving.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 10;
    local.tm_isdst = -1;
    return engine::Time::WallClock::from_time_t(std::mktime(&local));
}

} // namespace support
