#pragma once

#include <string>

namespace engine::platform {

// The app's native plug-in: the operations the engine cannot do itself, by the plug-in's own names.
// Nothing answers here: later replies (a permission grant, an account) come back as messages to the
// receiver through NativeBridge::SendToReceiver.
class INativePlugin {
public:
    virtual ~INativePlugin() = default;

    virtual void RequestExternalStoragePermission() = 0;
    virtual void RequestGooglePlayerAccount() = 0;
    virtual void OpenWebViewWith(const std::string& uri) = 0;
    // Whether OpenWebViewWith shows the page; a device's web view always does.
    [[nodiscard]] virtual bool OpensPages() const { return true; }
    virtual void OpenGoogle() = 0;
    [[nodiscard]] virtual bool CheckAppIsExist(const std::string& packageName) = 0;
    virtual void OpenExtraAppWithJsonParameters(const std::string& packageName,
                                                const std::string& jsonParameters) = 0;
    virtual void ExitApplication() = 0;
    [[nodiscard]] virtual std::string GetPrimaryExternalStorageTopPath() = 0;
    virtual void DisplayToast(const std::string& message) = 0;
    virtual void TestFun() = 0;
};

} // namespace engine::platform
