/*
 * Stands in for the native plug-in and logs each call made through the plug-in interface, so a
 * test can check what the game asked of the device. Construction installs it in NativeBridge and
 * destruction takes it out. Each override records first and then answers from the public fields,
 * directly as a return value or through Reply for the requests answered by a message.
 */
#include "support/RecordingBridge.h"

#include "engine/platform/DesktopNativePlugin.h"
#include "engine/platform/NativeBridge.h"

#include <algorithm>
#include <iterator>

namespace support {

using engine::platform::DesktopNativePlugin;
using engine::platform::NativeBridge;

RecordingBridge::RecordingBridge() {
    NativeBridge::SetPlugin(this);
}

RecordingBridge::~RecordingBridge() {
    // Leaves the bridge alone if another plug-in has been installed since, so a newer one is not
    // removed by an older one going away.
    if (&NativeBridge::plugin() == this) NativeBridge::SetPlugin(nullptr);
}

// Returns copies in call order, so the result stays valid while further calls are recorded.
std::vector<RecordingBridge::Call> RecordingBridge::CallsTo(std::string_view method) const {
    std::vector<Call> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [method](const Call& call) { return call.method == method; });
    return found;
}

void RecordingBridge::Reply(std::string method, std::string argument) {
    NativeBridge::SendToReceiver(std::move(method), std::move(argument));
}

void RecordingBridge::Record(std::string method, std::vector<std::string> arguments) {
    calls_.push_back({std::move(method), std::move(arguments)});
}

void RecordingBridge::RequestExternalStoragePermission() {
    Record("RequestExternalStoragePermission");
    // With grantPermission off, the request is recorded but no message follows, which lets a test
    // play a player who never grants it.
    if (grantPermission) Reply(std::string(DesktopNativePlugin::kPermissionGrantedMethod));
}

void RecordingBridge::RequestGooglePlayerAccount() {
    Record("RequestGooglePlayerAccount");
    // An unset name sends no answer at all, while a set but empty one still sends a message with
    // an empty argument.
    if (accountName) Reply(std::string(DesktopNativePlugin::kAccountMethod), *accountName);
}

void RecordingBridge::OpenWebViewWith(const std::string& uri) {
    Record("OpenWebViewWith", {uri});
}

void RecordingBridge::OpenGoogle() {
    Record("OpenGoogle");
}

bool RecordingBridge::CheckAppIsExist(const std::string& packageName) {
    Record("CheckAppIsExist", {packageName});
    // The package name must match an entry of installedApps exactly; with that list empty, no app
    // counts as installed.
    return std::find(installedApps.begin(), installedApps.end(), packageName) != installedApps.end();
}

void RecordingBridge::OpenExtraAppWithJsonParameters(const std::string& packageName,
                                                     const std::string& jsonParameters) {
    Record("OpenExtraAppWithJsonParameters", {packageName, jsonParameters});
}

// Only recorded, so the test process keeps running and can check that an exit was requested.
void RecordingBridge::ExitApplication() {
    Record("ExitApplication");
}

std::string RecordingBridge::GetPrimaryExternalStorageTopPath() {
    Record("GetPrimaryExternalStorageTopPath");
    return externalStoragePath;
}

void RecordingBridge::DisplayToast(const std::string& message) {
    Record("DisplayToast", {message});
}

void RecordingBridge::TestFun() {
    Record("TestFun");
}

} // namespace support
