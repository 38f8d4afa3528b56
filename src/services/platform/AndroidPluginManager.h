#pragma once

#include <string>

namespace engine::platform {
class INativePlugin;
}

// The only caller of the app's native plug-in. Made for one call and disposed after it; it holds
// nothing, so disposing does nothing. Replies that come later (a permission grant, an account) arrive
// as calls of the root handler's methods by name, not here. Failures of the plug-in reach the caller.
class AndroidPluginManager {
public:
    void RequestGooglePlayerAccount();
    // Only http and https pages are opened; anything else is logged and refused.
    void OpenURI(const std::string& URI);
    void OpenGoogle();
    // The parameters go to the plug-in exactly as given.
    void OpenExtraAppWithJsonParameters(const std::string& packageName, const std::string& jsonParameters);
    [[nodiscard]] bool CheckAppIsExist(const std::string& packageName);
    void ExitApplication();
    [[nodiscard]] std::string GetPrimaryExternalStorageTopPath();
    void DisplayToast(const std::string& message);
    void RequestExternalStoragePermission();
    void CallTestFun();

    // The plug-in the calls go to.
    [[nodiscard]] static engine::platform::INativePlugin& GetApplicationActivity();

    void Dispose() {}

    [[nodiscard]] static bool IsWebAddress(const std::string& URI);
    // Whether a page given to OpenURI is shown (a desktop may be set to only log it).
    [[nodiscard]] static bool CanOpenPages();
};
