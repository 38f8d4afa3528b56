#pragma once

class AssetDatabase;

// Registers the builder of every scene of the app with the engine's scene registry. The asset database
// must outlive the registry.
class SceneCatalog {
public:
    static void RegisterAll(const AssetDatabase& assets);
};
