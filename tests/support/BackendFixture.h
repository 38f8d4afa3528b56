#pragma once

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "core/FileStorageManager.h"
#include "core/Player.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/URIListScriptableObject.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include "support/EngineFixture.h"
#include "support/FakeBackend.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace support {

// Starts routines in tests.
class RoutineHost : public engine::Component {};

// The backend client against the fake backend, headless on the virtual clock with "now" fixed at
// 2026-03-15 10:00:00: a temporary data folder and preferences, every endpoint key served at
// "/<key>" of the fake backend, a current player of a stored group account, the device online, a
// short time-out, and the scenes "Host" (where routines run), "Root" and the processing overlay.
class BackendFixture : public EngineFixture {
public:
    // The stored account and the current player's member code, as the backend sends them.
    [[nodiscard]] static Player MakePlayer(const std::string& memberId);
    [[nodiscard]] static std::string HeldAccount();
    [[nodiscard]] static std::string HeldMemberCode();

protected:
    // Short enough for quick time-out cases (their replies wait 1.5 s), long enough for a loaded machine.
    static constexpr double kShortTimeout = 1.0;
    static constexpr const char* kAccount = "group-account";
    static constexpr const char* kMemberCode = "M1024";

    void SetUp() override;
    void TearDown() override;

    // Starts the routine on the host and runs frames until it ends (bounded in real time, so a broken
    // test cannot hang). False when it did not end.
    bool Run(engine::Routine routine);
    void SetOnline(bool online);
    // Makes the endpoint of key point at a port where nothing listens.
    void RefuseConnectionsTo(const std::string& key);

    [[nodiscard]] static std::string PathOf(std::string_view key) { return "/" + std::string(key); }

    // Per-player file of the current player: main folder / community / "id name" / name + ".json".
    [[nodiscard]] std::filesystem::path PlayerFile(const std::string& mainPath,
                                                   const std::string& name) const;
    [[nodiscard]] static std::filesystem::path PlayerListCacheFile();
    static void WriteWithBom(const std::filesystem::path& file, std::string_view text);
    // The file's bytes, or "<missing>".
    [[nodiscard]] static std::string Bytes(const std::filesystem::path& file);

    [[nodiscard]] bool HostAlive() const;

    ScratchFolder data_;
    FakeBackend backend_;
    URIListScriptableObject uriList_;
    PlayerConfigureScriptableObject configure_;
    Common::NetworkSourceRequesterScriptableObject requester_;

private:
    engine::Engine::HookToken pollHook_ = 0;
};

} // namespace support
