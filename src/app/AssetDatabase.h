#pragma once

#include "services/scenes/AppAssets.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Loads every design-time asset of the app once at start from the assets folder. A file that cannot be
// read is logged and its assets are missing, which CheckStartup then reports.
class AssetDatabase : public AppAssets {
public:
    // Endpoint addresses are joined to backendBaseUrl. The mixer is registered with the audio service,
    // which owns it from then on.
    static std::unique_ptr<AssetDatabase> Load(const std::filesystem::path& assetsFolder,
                                               std::string_view backendBaseUrl);
    // The app's start: Load from Paths::AssetsFolder() with the "backend.baseUrl" setting, then
    // CheckStartup, whose problems are logged.
    static std::unique_ptr<AssetDatabase> LoadAtStartup();

    // False when some file or value could not be read (each problem was logged).
    [[nodiscard]] bool loadedCleanly() const { return clean_; }

    // Logs an error for every broken expectation of the assets and returns the messages: each game tag
    // has exactly one settings asset, whose guide scene is the tag + "_guide"; the full game list names
    // each game once; every endpoint key is listed.
    [[nodiscard]] std::vector<std::string> CheckStartup() const;

private:
    class Loader;

    bool clean_ = true;
};
