/*
 * Gathers the scene names of the dialogs as compile-time constants, so that callers share one
 * spelling. The compiler cannot check a value against the asset database, so a scene that is
 * renamed needs its string changed here too, while the constant's own name can stay.
 */
#pragma once

// The designed dialogs (tips), each its own scene named after its design in the asset database.
struct DialogNames {
    static constexpr const char* kNoServer = "NoServerTip";
    static constexpr const char* kPagesOff = "PagesOffTip";
    static constexpr const char* kNetworkError = "NetworkErrorTip";
    static constexpr const char* kSignInFirst = "SignInFirstTip";
    static constexpr const char* kSignInError = "SignInErrorTip";
    static constexpr const char* kSyncAccount = "SyncAccountTip";
    static constexpr const char* kGameUnavailable = "GameUnavailableTip";
    static constexpr const char* kCourseError = "CourseErrorTip";
    static constexpr const char* kCompanionApp = "CompanionAppTip";
    static constexpr const char* kDeletePlayer = "DeletePlayerTip";
    static constexpr const char* kExitApp = "ExitAppTip";
    static constexpr const char* kAssetDownloaded = "AssetDownloadedTip";
    static constexpr const char* kNotification = "NotificationTip";
};
