#include "support/EngineFixture.h"

#include "engine/core/SceneRegistry.h"

#include <ctime>

namespace support {

void EngineFixture::SetUp() {
    engine::SceneRegistry::Clear();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{engine::ClockMode::Virtual});
    engine::Time::SetNow(FixedNow());
}

void EngineFixture::TearDown() {
    engine_.reset();
    engine::Time::ResetNow();
    engine::SceneRegistry::Clear();
}

engine::Time::WallClock::time_point EngineFixture::FixedNow() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 10;
    local.tm_isdst = -1;
    return engine::Time::WallClock::from_time_t(std::mktime(&local));
}

} // namespace support
