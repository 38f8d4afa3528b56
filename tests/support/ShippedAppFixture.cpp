#include "support/ShippedAppFixture.h"

#include "app/SceneCatalog.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace support {

using engine::SceneManager;

void ShippedAppFixture::SetUp() {
    PlatformFixture::SetUp();
    engine::Log::SetEchoToStderr(false);
    engine::Random::Seed(1);
    engine::Settings::Load(engine::Paths::AssetsFolder() / "settings.json");
    engine::StoredPreferences::Open(dataFolder() / "prefs.json");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
    SceneCatalog::RegisterAll(*assets);
}

void ShippedAppFixture::TearDown() {
    PlatformFixture::TearDown();
    assets.reset();
    engine::Localization::Reset();
    engine::StoredPreferences::Close();
    engine::net::Reachability::SetOverride(std::nullopt);
    engine::Log::SetEchoToStderr(true);
}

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
