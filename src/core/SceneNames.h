#pragma once

// The names the app's screens are registered and loaded by. The games' scenes are named by their
// builders ("bm01" .. "bm18" and their "_guide" scenes), the dialogs by DialogNames.
struct SceneNames {
    static constexpr const char* kRoot = "Root";
    static constexpr const char* kWelcome = "Welcome";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kMainMenuDrawer = "MainMenuDrawerGroup";
    static constexpr const char* kGameList = "GameList";
    static constexpr const char* kUserList = "UserList";
    static constexpr const char* kUserEditor = "UserEditor";

    static constexpr const char* kIntroduction = "Introduction";
    static constexpr const char* kDementiaIntroduction = "DementiaIntroduction";
    static constexpr const char* kOTIntroduction = "OTIntroduction";
    static constexpr const char* kAD8ScreeningScale = "AD8ScreeningScale";

    static constexpr const char* kSystemSettings = "SystemSettings";
    static constexpr const char* kTargetSettings = "TargetSettings";
    static constexpr const char* kTargetDailySettingsPopup = "TargetDailySettingsPopup";
    static constexpr const char* kNotificationSettings = "NotificationSettings";
    static constexpr const char* kClockSettingsPopup = "ClockSettingsPopup";

    static constexpr const char* kCoach = "Coach";
    static constexpr const char* kCoachCourseList = "CoachCourseList";
    static constexpr const char* kCoachCourseCountdown = "CoachCourseCountdown";
    static constexpr const char* kCoachExtraApplication = "CoachExtraApplication";

    static constexpr const char* kTrainingResult = "TrainingResult";
    static constexpr const char* kFirstFormTrainingResult = "TrainingResultV1";

    // The services' scenes: the loader's progress bar, the download prompt and the network overlay.
    static constexpr const char* kProgressing = "ProgressingScene";
    static constexpr const char* kAssetDownloading = "AssetDownloadingScene";
    static constexpr const char* kNetworkProcessing = "NetworkProcessingScene";
};
