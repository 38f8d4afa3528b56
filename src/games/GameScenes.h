#pragma once

#include <string>
#include <vector>

class AppAssets;

// Registers every game's scene and guide scene with the engine's scene registry. Each scene's
// design-time settings asset comes from the database, which must outlive the registry.
void RegisterGameScenes(const AppAssets& assets);

// The ids of every game the app has ("bm01" upwards), the same games RegisterGameScenes registers.
[[nodiscard]] std::vector<std::string> GameIds();
