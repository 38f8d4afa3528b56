#pragma once

#include "engine/platform/BridgeMessage.h"
#include "engine/platform/INativePlugin.h"
#include "engine/platform/Toast.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace engine::platform {

class DesktopNativePlugin;

// The way to the native plug-in and back. Calls go to plugin(); the plug-in's replies and deep links
// come back as calls of the receiver's methods by name, delivered by DeliverPending in the frame
// after they were sent (a frame hook). Messages wait while no receiver is set; a method the receiver
// lacks is logged and dropped.
class NativeBridge {
public:
    using Method = std::function<void(const std::string& argument)>;
    using Methods = std::map<std::string, Method, std::less<>>;
    using ReceiverToken = std::uint64_t;

    static constexpr double kToastSeconds = 3.0;

    // The set plug-in, else the desktop stand-in.
    [[nodiscard]] static INativePlugin& plugin();
    // Not owned; nullptr goes back to the desktop stand-in.
    static void SetPlugin(INativePlugin* plugin);
    [[nodiscard]] static DesktopNativePlugin& desktopPlugin();

    // Replaces any receiver. The token clears only this receiver, not a later one.
    static ReceiverToken SetReceiver(std::string name, Methods methods);
    static void ClearReceiver(ReceiverToken token);
    [[nodiscard]] static bool HasReceiver();
    // Deep links whose URL has this scheme ("pellora" for "pellora://…", any case) go to this method.
    static void RouteDeepLinks(std::string scheme, std::string method);

    // The native side calling a receiver method.
    static void SendToReceiver(std::string method, std::string argument = {});
    // A deep link as the system hands it to the app (the --deeplink option, the automation command).
    static void DeliverDeepLink(std::string url);
    [[nodiscard]] static const std::string& lastDeepLink();

    static void DeliverPending();
    // DeliverPending in the engine's input phase, for that engine's life.
    static void InstallFrameHook(Engine& engine);

    // Shows the text over the screen for kToastSeconds (and logs it).
    static void ShowToast(std::string text);
    // The toast on screen now, if any.
    [[nodiscard]] static std::optional<Toast> currentToast();

    // Tests: no receiver, routes, messages or toast; the desktop stand-in forgets what it recorded.
    static void Reset();

private:
    static void Deliver(const BridgeMessage& message);
    static std::optional<std::string> MethodForDeepLink(std::string_view url);
    static std::string SchemeOf(std::string_view url);
};

} // namespace engine::platform
