#pragma once

#include "engine/platform/INativePlugin.h"
#include "engine/platform/StartedApp.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// The plug-in's stand-in on a desktop, driven by settings: the storage permission is always granted,
// the account is "companion.accountName", the installed apps are "companion.installedApps", the
// external storage is Paths::ExternalStorageFolder(). Pages and app starts are recorded and logged;
// a page opens in the desktop's browser only when "bridge.openPages" is true and it is http(s).
// Replies go to the receiver's methods named below, a frame later.
class DesktopNativePlugin : public INativePlugin {
public:
    static constexpr std::string_view kPermissionGrantedMethod =
        "OnRequestExternalStoragePermissionSucceeded";
    static constexpr std::string_view kAccountMethod = "OnRequestGooglePlayerAccountFromNativeSucceeded";
    static constexpr std::string_view kGooglePage = "https://www.google.com/";

    void RequestExternalStoragePermission() override;
    void RequestGooglePlayerAccount() override;
    void OpenWebViewWith(const std::string& uri) override;
    // "bridge.openPages".
    [[nodiscard]] bool OpensPages() const override;
    void OpenGoogle() override;
    [[nodiscard]] bool CheckAppIsExist(const std::string& packageName) override;
    void OpenExtraAppWithJsonParameters(const std::string& packageName,
                                        const std::string& jsonParameters) override;
    void ExitApplication() override;
    [[nodiscard]] std::string GetPrimaryExternalStorageTopPath() override;
    void DisplayToast(const std::string& message) override;
    void TestFun() override;

    [[nodiscard]] const std::vector<std::string>& openedPages() const { return openedPages_; }
    [[nodiscard]] const std::vector<StartedApp>& startedApps() const { return startedApps_; }
    void Forget();

private:
    std::vector<std::string> openedPages_;
    std::vector<StartedApp> startedApps_;
};

} // namespace engine::platform
