/*
 * Points the static device services at a scratch data folder and hooks them into a new engine.
 * Since their state is shared by the whole process, it is reset on both sides of a test.
 */
#include "support/PlatformFixture.h"

#include "engine/content/ContentDelivery.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

#include <thread>

namespace support {

void PlatformFixture::SetUp() {
    EngineFixture::SetUp();
    dataFolder_ = scratch_ / "data";
    engine::Paths::SetDataFolder(dataFolder_);
    engine::Settings::Reset();
    ResetServices();
    engine::platform::PlatformHooks::Install(engine());
}

void PlatformFixture::TearDown() {
    // Runs first, while the engine that the services were hooked into still exists.
    ResetServices();
    EngineFixture::TearDown();
    engine::Settings::Reset();
    engine::Paths::Reset();
}

void PlatformFixture::ResetServices() {
    engine::notify::NotificationCenter::Close();
    engine::notify::NotificationCenter::notificationReceived.Clear();
    engine::platform::NativeBridge::Reset();
    engine::content::ContentDelivery::Reset();
}

// Measures the limit on the steady clock, because virtual frames say nothing about real time. The
// predicate is tested before the deadline, so one that already holds succeeds even with a zero
// limit.
bool PlatformFixture::RunUntilReal(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace support
