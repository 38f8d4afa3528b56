#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The deployment setting that chooses the home's form: "live" (the default) or "legacy".
inline constexpr const char* kHomeFormSetting = "home.form";
[[nodiscard]] bool IsLegacyHomeForm();

// The home screen "MainMenu" and its side drawer "MainMenuDrawerGroup", in the form the setting names.
void RegisterMainMenuScenes(const AppAssets& assets);
void BuildMainMenuScene(engine::Scene& scene, const AppAssets& assets);
void BuildMainMenuDrawerScene(engine::Scene& scene, const AppAssets& assets);
