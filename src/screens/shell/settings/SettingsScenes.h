#pragma once

#include "core/SceneNames.h"

namespace engine {
class Scene;
}

class AppAssets;

// The settings screens: system settings, goals with the daily-minutes picker, notification settings
// with the clock picker. The database must outlive the registry.
using SettingsSceneNames = SceneNames;

void RegisterSettingsScenes(const AppAssets& assets);
void BuildSystemSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildTargetSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildTargetDailySettingsPopupScene(engine::Scene& scene, const AppAssets& assets);
void BuildNotificationSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildClockSettingsPopupScene(engine::Scene& scene, const AppAssets& assets);
