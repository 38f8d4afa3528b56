#include "services/platform/AndroidPluginManager.h"

#include "engine/core/Log.h"
#include "engine/platform/INativePlugin.h"
#include "engine/platform/NativeBridge.h"

#include <algorithm>
#include <cctype>
#include <string_view>

engine::platform::INativePlugin& AndroidPluginManager::GetApplicationActivity() {
    return engine::platform::NativeBridge::plugin();
}

bool AndroidPluginManager::IsWebAddress(const std::string& URI) {
    auto startsWithNoCase = [&URI](std::string_view prefix) {
        return URI.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), URI.begin(), [](char a, char b) {
                   // tolower is undefined for negative values, which bytes outside ASCII have
                   // where char is signed; hence the cast.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

void AndroidPluginManager::RequestGooglePlayerAccount() {
    GetApplicationActivity().RequestGooglePlayerAccount();
}

bool AndroidPluginManager::CanOpenPages() {
    return GetApplicationActivity().OpensPages();
}

void AndroidPluginManager::OpenURI(const std::string& URI) {
    // A page address may come from a server reply; the web view must not be pointed at files or apps.
    if (!IsWebAddress(URI)) {
        // The caller gets no sign of the refusal beyond this log line; code that must react to it
        // has to ask IsWebAddress beforehand.
        engine::Log::Error("OpenURI refused: not an http or https address: " + URI);
        return;
    }
    GetApplicationActivity().OpenWebViewWith(URI);
}

void AndroidPluginManager::OpenGoogle() {
    GetApplicationActivity().OpenGoogle();
}

void AndroidPluginManager::OpenExtraAppWithJsonParameters(const std::string& packageName,
                                                          const std::string& jsonParameters) {
    engine::Log::Info("OpenExtraAppWithJsonParameters " + packageName + ", " + jsonParameters);
    GetApplicationActivity().OpenExtraAppWithJsonParameters(packageName, jsonParameters);
}

bool AndroidPluginManager::CheckAppIsExist(const std::string& packageName) {
    // Logs the question but not the answer, which goes straight back to the caller.
    engine::Log::Info("CheckAppIsExist " + packageName);
    return GetApplicationActivity().CheckAppIsExist(packageName);
}

void AndroidPluginManager::ExitApplication() {
    GetApplicationActivity().ExitApplication();
}

std::string AndroidPluginManager::GetPrimaryExternalStorageTopPath() {
    engine::Log::Info("GetPrimaryExternalStorageTopPath");
    return GetApplicationActivity().GetPrimaryExternalStorageTopPath();
}

void AndroidPluginManager::DisplayToast(const std::string& message) {
    // The message itself is left out of the log, unlike the parameters of
    // OpenExtraAppWithJsonParameters.
    engine::Log::Info("DisplayToast");
    GetApplicationActivity().DisplayToast(message);
}

void AndroidPluginManager::RequestExternalStoragePermission() {
    engine::Log::Info("RequestExternalStoragePermission");
    GetApplicationActivity().RequestExternalStoragePermission();
}

void AndroidPluginManager::CallTestFun() {
    GetApplicationActivity().TestFun();
}
