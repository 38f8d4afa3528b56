#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The home screen "MainMenu" and its side drawer "MainMenuDrawerGroup".
void RegisterMainMenuScenes(const AssetDatabase& assets);
void BuildMainMenuScene(engine::Scene& scene, const AssetDatabase& assets);
void BuildMainMenuDrawerScene(engine::Scene& scene, const AssetDatabase& assets);
