/*
 * Answers the plug-in's calls on a desktop from settings, and records the pages and app starts
 * asked for so that they can be looked up afterwards. Requests that need a reply send it through
 * NativeBridge instead of returning it. The two records grow until Forget is called.
 */
#include "engine/platform/DesktopNativePlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/BrowserLauncher.h"
#include "engine/platform/NativeBridge.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

#include <algorithm>

namespace engine::platform {

// Granted at once, with no argument; the receiver still hears of it only when the bridge delivers
// its messages.
void DesktopNativePlugin::RequestExternalStoragePermission() {
    Log::Info("NativeBridge: external storage permission granted");
    NativeBridge::SendToReceiver(std::string(kPermissionGrantedMethod));
}

void DesktopNativePlugin::RequestGooglePlayerAccount() {
    auto account = Settings::GetString("companion.accountName");
    if (account.empty()) {
        Log::Warning("NativeBridge: no account to report (the setting companion.accountName is empty)");
        // No message is sent in this case, so a caller waiting for the account hears nothing.
        return;
    }
    NativeBridge::SendToReceiver(std::string(kAccountMethod), account);
}

void DesktopNativePlugin::OpenWebViewWith(const std::string& uri) {
    // Recorded ahead of the checks, so openedPages also holds pages that were never shown.
    openedPages_.push_back(uri);
    Log::Info("NativeBridge: open page " + uri);
    // With the setting off the address is not checked either, so the warning below appears only
    // when pages are really opened.
    if (!OpensPages()) return;
    if (!net::HttpClient::IsHttpUrl(uri)) {
        Log::Warning("NativeBridge: only http and https pages are opened, not " + uri);
        return;
    }
    BrowserLauncher::Open(uri);
}

bool DesktopNativePlugin::OpensPages() const {
    return Settings::GetBool("bridge.openPages");
}

void DesktopNativePlugin::OpenGoogle() {
    OpenWebViewWith(std::string(kGooglePage));
}

// The whole name must match, case included. The list is read anew on each call, so a changed
// setting counts at once.
bool DesktopNativePlugin::CheckAppIsExist(const std::string& packageName) {
    auto installed = Settings::GetStringList("companion.installedApps");
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

// Starts no process. An app that is not installed or parameters that are not JSON only bring a
// warning; the call is recorded either way, with the text as given.
void DesktopNativePlugin::OpenExtraAppWithJsonParameters(const std::string& packageName,
                                                         const std::string& jsonParameters) {
    startedApps_.push_back({packageName, jsonParameters});
    Log::Info("NativeBridge: start app " + packageName + " with " + jsonParameters);
    if (!CheckAppIsExist(packageName))
        Log::Warning("NativeBridge: " + packageName + " is not among the installed apps");
    if (auto parsed = json::ParseWithError<json::Json>(jsonParameters); !parsed.value)
        Log::Warning("NativeBridge: the parameters for " + packageName + " are not JSON: " + parsed.error);
}

void DesktopNativePlugin::ExitApplication() {
    Log::Info("NativeBridge: exit");
    // Without a running engine there is nothing to quit, and the call only logs.
    if (auto* engine = Engine::Current())
        engine->Quit(0);
    else
        Log::Warning("NativeBridge: exit asked with no engine running");
}

std::string DesktopNativePlugin::GetPrimaryExternalStorageTopPath() {
    return Paths::ExternalStorageFolder().string();
}

void DesktopNativePlugin::DisplayToast(const std::string& message) {
    NativeBridge::ShowToast(message);
}

void DesktopNativePlugin::TestFun() {
    Log::Info("NativeBridge: TestFun");
}

// Clears the records alone; the settings that drive the answers stay as they are.
void DesktopNativePlugin::Forget() {
    openedPages_.clear();
    startedApps_.clear();
}

} // namespace engine::platform
