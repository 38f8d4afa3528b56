#pragma once

// Registers the builder of every scene of the app with the engine's scene registry.
class SceneCatalog {
public:
    static void RegisterAll();
};
