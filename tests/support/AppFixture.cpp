#include "support/AppFixture.h"

#include "app/SceneCatalog.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"

namespace support {

void AppFixture::OpenApp(engine::net::NetworkReachability reachability, const std::string& baseUrl) {
    engine::Log::SetEchoToStderr(false);
    engine::StoredPreferences::Open(dataFolder() / "prefs.json");
    engine::net::Reachability::SetOverride(reachability);
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), baseUrl);
    SceneCatalog::RegisterAll(*assets);
}

void AppFixture::CloseApp() {
    assets.reset();
    engine::Localization::Reset();
    engine::StoredPreferences::Close();
    engine::net::Reachability::SetOverride(std::nullopt);
    engine::Log::SetEchoToStderr(true);
}

} // namespace support
