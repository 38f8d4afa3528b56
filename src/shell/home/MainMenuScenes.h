#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The deployment setting that chooses the home's form: "live" (the default) or "legacy".
inline constexpr const char* kHomeFormSetting = "home.form";
[[nodiscard]] bool IsLegacyHomeForm();

// The home screen "MainMenu" and its side drawer "MainMenuDrawerGroup", in the form the setting names.
void RegisterMainMenuScenes(const AssetDatabase& assets);
void BuildMainMenuScene(engine::Scene& scene, const AssetDatabase& assets);
void BuildMainMenuDrawerScene(engine::Scene& scene, const AssetDatabase& assets);
