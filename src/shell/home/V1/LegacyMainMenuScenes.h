#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The legacy forms of "MainMenu" and "MainMenuDrawerGroup".
void BuildLegacyMainMenuScene(engine::Scene& scene, const AssetDatabase& assets);
void BuildLegacyMainMenuDrawerScene(engine::Scene& scene, const AssetDatabase& assets);
