#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The legacy forms of "MainMenu" and "MainMenuDrawerGroup".
void BuildLegacyMainMenuScene(engine::Scene& scene, const AppAssets& assets);
void BuildLegacyMainMenuDrawerScene(engine::Scene& scene, const AppAssets& assets);
