#pragma once

class AppAssets;

// Registers every game's scene and guide scene with the engine's scene registry. Each scene's
// design-time settings asset comes from the database, which must outlive the registry.
void RegisterGameScenes(const AppAssets& assets);
