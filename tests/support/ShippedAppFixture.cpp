/*
 * Opens the app offline with a fixed random seed, so random choices repeat from run to run, and
 * can lead it past the welcome screen.
 */
#include "support/ShippedAppFixture.h"

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace support {

using engine::SceneManager;

void ShippedAppFixture::SetUp() {
    PlatformFixture::SetUp();
    engine::Random::Seed(1);
    engine::Settings::Load(engine::Paths::AssetsFolder() / "settings.json");
    OpenApp(engine::net::NetworkReachability::NotReachable, "");
}

void ShippedAppFixture::TearDown() {
    PlatformFixture::TearDown();
    CloseApp();
}

// Waits up to 20 seconds for the welcome canvas and 10 for it to go. A failed ASSERT returns from
// this helper alone, so the calling test still runs on.
void ShippedAppFixture::StartAsGuest() {
    SceneManager::LoadScene("Root");
    ASSERT_TRUE(RunUntil([] { return SceneManager::Find("Welcome:/Canvas") != nullptr; }, 20));
    RunSeconds(1);
    auto* skip = SceneManager::Find("Button_Skip");
    ASSERT_NE(skip, nullptr);
    engine::ui::EventSystem::Tap(*skip);
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded("Welcome"); }, 10));
}

} // namespace support
