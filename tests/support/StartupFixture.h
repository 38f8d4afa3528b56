#pragma once

#include "support/DeviceServicesFixture.h"
#include "support/RecordingBridge.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// The device-services fixture with the shipped settings, the start-up scenes, the processing overlay,
// an empty "MainMenu" stand-in, stored preferences in a file of the data folder, a recording plug-in with its
// external storage in the scratch folder, and the device offline (the player list comes from its cache, no
// server is asked).
class StartupFixture : public DeviceServicesFixture {
public:
    static constexpr const char* kLauncherPackage = "com.korvantis.movarix";

    void SetUp() override;
    void TearDown() override;
    // A fresh engine, preferences and shared file for the next case of a table.
    void Restart();

    // Loads "Root" additively and runs until the home stand-in is there.
    void StartApp();
    // Runs frames until the scene is loaded (true) or unloaded (false), at most a few seconds.
    bool WaitLoaded(std::string_view scene, bool loaded = true);
    // Runs the frames and tells whether the scene was loaded in any of them.
    bool SeenDuring(std::string_view scene, int frames);

    // The companion apps' shared file, written as they write it (with a byte-order mark).
    void WriteSharedFile(std::string_view json) const;
    // A player list of the account (as held) kept on the device, as an earlier sign-in leaves it.
    static void KeepPlayerList(const std::string& heldAccount, std::string_view json = R"({"data":[]})");
    [[nodiscard]] std::string SharedFile() const;
    [[nodiscard]] std::filesystem::path SharedFilePath() const;

    RecordingBridge bridge;
};

} // namespace support
