/*
 * Layers the app's assets, localization and scene registrations over the platform set-up, then
 * loads a one-object scene so that tests have a live component to work with. Registration needs
 * the loaded assets, and loading "Host" needs its registration, so the order in set-up matters.
 * The lookups by path go through Find and treat a missing object as an ordinary answer.
 */
#include "support/DeviceServicesFixture.h"

#include "screens/training/CoachScenes.h"
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/DeviceServiceScenes.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Text.h"

namespace support {

void DeviceServicesFixture::SetUp() {
    PlatformFixture::SetUp();
    engine::StoredPreferences::Close();
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    assets_ = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
    RegisterCoreServiceScenes(*assets_);
    RegisterDeviceServiceScenes(*assets_);
    // Virtual, so a derived fixture's override decides what "Coach" is, before any scene loads.
    RegisterCoach();
    engine::SceneRegistry::Register("Host", [this](engine::Scene& scene) {
        host_ = &scene.CreateRoot("Host").AddComponent<engine::Component>();
    });
    engine::SceneManager::LoadScene("Host");
    RunFrames(1);
}

void DeviceServicesFixture::RegisterCoach() {
    engine::SceneRegistry::Register("Coach", BuildCoachScene);
}

void DeviceServicesFixture::TearDown() {
    // Destroys the engine and clears the scene registry while assets_ is still alive, so no
    // builder registered with the assets outlasts them.
    PlatformFixture::TearDown();
    assets_.reset();
    engine::Audio::Reset();
    engine::Localization::Reset();
    engine::StoredPreferences::Close();
}

engine::GameObject* DeviceServicesFixture::Find(std::string_view path) {
    return engine::SceneManager::Find(path);
}

bool DeviceServicesFixture::IsActive(std::string_view path) {
    auto* object = Find(path);
    return object && object->activeInHierarchy();
}

// A missing object, one without a Text and an empty Text all give "".
std::string DeviceServicesFixture::TextAt(std::string_view path) {
    auto* text = FindComponent<engine::ui::Text>(path);
    return text ? text->text() : std::string();
}

bool DeviceServicesFixture::IsLoaded(std::string_view scene) {
    return engine::SceneManager::IsLoaded(scene);
}

} // namespace support
