/*
 * Builds the offline environment in which the app's start-up is tested and gives access to the
 * files it reads. SetUp joins settings, preferences, the plug-in's storage folder and the scene
 * registrations; StartApp then loads "Root" and waits for "MainMenu". Files that start-up should
 * find have to be written between those two steps.
 */
#include "support/StartupFixture.h"

#include "core/SystemUtility.h"
#include "screens/shell/StartupScenes.h"
#include "services/backend/NetworkProcessingScene.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/net/Reachability.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/storage/Utf8Bom.h"

#include <fstream>

namespace support {

void StartupFixture::SetUp() {
    DeviceServicesFixture::SetUp();
    engine::Settings::Load(engine::Paths::AssetsFolder() / "settings.json");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    engine::StoredPreferences::Open(engine::StoredPreferences::DefaultPath());
    // The bridge is a member and keeps its values through Restart, so both fields are set anew
    // here.
    bridge.installedApps.clear();
    bridge.externalStoragePath = (scratch() / "sdcard").string();
    std::filesystem::create_directories(bridge.externalStoragePath);
    RegisterStartupScenes(assets());
    Common::NetworkProcessingScene::Register();
    engine::SceneRegistry::Register("MainMenu", [](engine::Scene&) {});
}

void StartupFixture::TearDown() {
    engine::net::Reachability::SetOverride(std::nullopt);
    DeviceServicesFixture::TearDown();
}

// The folders are deleted between teardown and set-up, so the next case finds no files of the last
// one. SetUp creates the storage folder again.
void StartupFixture::Restart() {
    TearDown();
    std::filesystem::remove_all(dataFolder());
    std::filesystem::remove_all(bridge.externalStoragePath);
    SetUp();
}

void StartupFixture::StartApp() {
    engine::SceneManager::LoadScene("Root", engine::LoadSceneMode::Additive);
    WaitLoaded("MainMenu");
}

bool StartupFixture::WaitLoaded(std::string_view scene, bool loaded) {
    return RunUntil([&] { return engine::SceneManager::IsLoaded(scene) == loaded; }, 5.0);
}

// Looks after every single frame, so a scene that loads and unloads again within the span is still
// noticed. The full number of frames runs even once it was seen.
bool StartupFixture::SeenDuring(std::string_view scene, int frames) {
    bool seen = false;
    for (int i = 0; i < frames; ++i) {
        RunFrames(1);
        seen = seen || engine::SceneManager::IsLoaded(scene);
    }
    return seen;
}

std::filesystem::path StartupFixture::SharedFilePath() const {
    return std::filesystem::path(bridge.externalStoragePath) / "QuelmarTable" / "quelmarTable.csv";
}

void StartupFixture::WriteSharedFile(std::string_view json) const {
    std::filesystem::create_directories(SharedFilePath().parent_path());
    std::ofstream(SharedFilePath(), std::ios::binary) << "\xEF\xBB\xBF" << json;
}

// The cache file name is derived from the held account, so a list is found only under the same
// account text.
void StartupFixture::KeepPlayerList(const std::string& heldAccount, std::string_view json) {
    const auto name = Common::NetworkSourceRequesterScriptableObject::PlayerListCacheNameOf(heldAccount);
    engine::AtomicFile::WriteTextWithBom(
        std::filesystem::path(SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath()) / (name + ".json"), json);
}

// A file that cannot be read gives the same empty string as an empty file; check the path when the
// difference matters.
std::string StartupFixture::SharedFile() const {
    return std::string(engine::Utf8Bom::Strip(engine::AtomicFile::ReadBytes(SharedFilePath()).value_or("")));
}

} // namespace support
