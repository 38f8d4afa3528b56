#pragma once

#include <filesystem>

namespace engine {

// Where the app keeps its files. Explicit settings win; otherwise the platform's usual places.
class Paths {
public:
    // The set folder, else $XDG_DATA_HOME/pellora, else ~/.local/share/pellora.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);

    // The set folder, else the "storage.externalFolder" setting, else DataFolder()/"external".
    static std::filesystem::path ExternalStorageFolder();
    static void SetExternalStorageFolder(const std::filesystem::path& folder);

    // The set folder, else $PELLORA_ASSETS, else the installed one beside the binary
    // (PREFIX/share/pellora/assets for PREFIX/bin/pellora), else the source tree's assets folder.
    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& folder);

    // Forgets every set folder, back to the defaults.
    static void Reset();
};

} // namespace engine
