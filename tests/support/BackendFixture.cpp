#include "support/BackendFixture.h"

#include "services/backend/NetworkProcessingScene.h"

#include "core/SystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/storage/Utf8Bom.h"

#include <chrono>
#include <thread>

namespace support {
namespace {

constexpr const char* kHostScene = "Host";
// Measured on the steady clock: virtual time advances with frames and says nothing about how long
// a test has really been stuck.
constexpr std::chrono::seconds kRunLimit{20};

// Looked up again on each call, because the host belongs to a scene and goes away with it. Both
// callers handle null.
RoutineHost* FindHost() {
    return engine::SceneManager::FindObjectOfType<RoutineHost>();
}

} // namespace

// The base call comes first: it creates the engine that the frame hook is added to, and it clears
// the scene registry, which would otherwise drop the scenes registered below.
void BackendFixture::SetUp() {
    EngineFixture::SetUp();
    engine::Paths::SetDataFolder(data_.Path());
    engine::StoredPreferences::Open(data_ / "prefs.json");
    SetOnline(true);
    pollHook_ = engine().AddFrameHook(engine::FramePhase::Input, [] { engine::net::HttpClient::Poll(); });

    // The URLs are built at run time because the backend picks a free port. An ID "abc" is served
    // at the path "/abc".
    for (const auto& key : URIListScriptableObject::RequiredIDs())
        uriList_.elements.push_back({key, key, backend_.UrlOf(PathOf(key))});
    // The requester points at sibling members. They are declared before it in the class, so they
    // are destroyed after it.
    requester_.playerConfigure = &configure_;
    requester_._URIList = &uriList_;
    requester_._timeout = kShortTimeout;

    AccountInfo account;
    account.account = HeldAccount();
    account.name = "Group";
    configure_.SetAccountInfo(account);
    configure_.LoginMode = SystemUtility::LoginMode::Account;
    configure_.SetCurrentPlayer(MakePlayer("1024"));

    engine::SceneRegistry::Register(
        kHostScene, [](engine::Scene& scene) { scene.CreateRoot("Host").AddComponent<RoutineHost>(); });
    engine::SceneRegistry::Register("Root", [](engine::Scene& scene) { scene.CreateRoot("RootHandler"); });
    Common::NetworkProcessingScene::Register();
    engine::SceneManager::LoadScene(kHostScene);
    RunFrames(1);
}

void BackendFixture::TearDown() {
    // The hook must go while the engine exists; the base TearDown resets the pointer that engine()
    // dereferences.
    engine().RemoveFrameHook(pollHook_);
    EngineFixture::TearDown();
    // These settings are static and outlive the fixture, so the next test would inherit them if
    // they were not undone here.
    engine::net::Reachability::SetOverride(std::nullopt);
    engine::StoredPreferences::Close();
    engine::Paths::Reset();
}

// Returns false at once when no host is loaded. When the time limit passes, the routine is not
// stopped here and stays with the host.
bool BackendFixture::Run(engine::Routine routine) {
    auto* host = FindHost();
    if (!host) return false;
    const auto handle = host->StartRoutine(std::move(routine));
    const auto limit = std::chrono::steady_clock::now() + kRunLimit;
    while (handle.isRunning()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        // Replies come in real time; let the server answer instead of spinning virtual frames.
        if (engine::net::HttpClient::LiveHandleCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    return true;
}

void BackendFixture::SetOnline(bool online) {
    engine::net::Reachability::SetOverride(
        online ? engine::net::NetworkReachability::ReachableViaLocalAreaNetwork
               : engine::net::NetworkReachability::NotReachable);
}

// Only host and port change, and the path stays as SetUp made it. The requester sees the change
// because it points at this same list. A key that is not in the list changes nothing.
void BackendFixture::RefuseConnectionsTo(const std::string& key) {
    for (auto& element : uriList_.elements)
        if (element.ID == key) element.URI = "http://127.0.0.1:1" + PathOf(key);
}

// Only the member ID varies, so two players made here share everything else, the member code
// included. Name, area and member code are stored encoded, the other fields as plain text.
Player BackendFixture::MakePlayer(const std::string& memberId) {
    Player player;
    player.account = "player-account";
    player.member_id = memberId;
    player.name = SystemUtility::QuelmarEncode("王小明");
    player.area_name = SystemUtility::QuelmarEncode("幸福社區");
    player.member_code = HeldMemberCode();
    player.birthday = "1950-03-15";
    player.sex = "1";
    player.height = "165";
    player.weight = "60";
    return player;
}

std::string BackendFixture::HeldAccount() {
    return SystemUtility::QuelmarEncode(kAccount);
}

std::string BackendFixture::HeldMemberCode() {
    return SystemUtility::QuelmarEncode(kMemberCode);
}

// Follows the current player in configure_, so the result can change after SetCurrentPlayer.
// Without a folder the path starts with a placeholder, which shows up readably in a failed
// comparison instead of throwing.
std::filesystem::path BackendFixture::PlayerFile(const std::string& mainPath, const std::string& name) const {
    const auto folder = FileStorageManager().PlayerFolder(configure_, mainPath);
    return folder.value_or(std::filesystem::path("<no player>")) / (name + ".json");
}

// The file is named after the plain account, not the encoded form from HeldAccount:
// "group-account.json".
std::filesystem::path BackendFixture::PlayerListCacheFile() {
    return std::filesystem::path(SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath()) /
           (std::string(kAccount) + ".json");
}

void BackendFixture::WriteWithBom(const std::filesystem::path& file, std::string_view text) {
    engine::AtomicFile::WriteTextWithBom(file, text);
}

std::string BackendFixture::Bytes(const std::filesystem::path& file) {
    return engine::AtomicFile::ReadBytes(file).value_or("<missing>");
}

bool BackendFixture::HostAlive() const {
    return FindHost() != nullptr;
}

} // namespace support
