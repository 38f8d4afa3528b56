#pragma once

#include <string_view>

namespace engine {
class Scene;
}

class AppAssets;

// The settings screens: system settings, goals with the daily-minutes picker, notification settings
// with the clock picker. The database must outlive the registry.
struct SettingsSceneNames {
    static constexpr std::string_view kSystemSettings = "SystemSettings";
    static constexpr std::string_view kTargetSettings = "TargetSettings";
    static constexpr std::string_view kTargetDailySettingsPopup = "TargetDailySettingsPopup";
    static constexpr std::string_view kNotificationSettings = "NotificationSettings";
    static constexpr std::string_view kClockSettingsPopup = "ClockSettingsPopup";
};

void RegisterSettingsScenes(const AppAssets& assets);
void BuildSystemSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildTargetSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildTargetDailySettingsPopupScene(engine::Scene& scene, const AppAssets& assets);
void BuildNotificationSettingsScene(engine::Scene& scene, const AppAssets& assets);
void BuildClockSettingsPopupScene(engine::Scene& scene, const AppAssets& assets);
