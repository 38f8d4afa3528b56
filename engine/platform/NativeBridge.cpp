/*
 * Keeps the process-wide state between the app and its native plug-in. SendToReceiver and
 * DeliverDeepLink only append to a shared queue, stamped with the current frame. DeliverPending
 * later takes messages from the front, and Deliver finds the receiver's method by name and calls
 * it, so replies and links keep the order in which they were sent. Toasts bypass the queue and are
 * read with currentToast. No lock guards the state, so its callers must not run at the same time
 * on different threads.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserLauncher.h"
#include "engine/platform/DesktopNativePlugin.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <exception>
#include <vector>

namespace engine::platform {
namespace {

struct Receiver {
    NativeBridge::ReceiverToken token = 0;
    std::string name;
    NativeBridge::Methods methods;
};

struct BridgeState {
    INativePlugin* plugin = nullptr;
    std::optional<Receiver> receiver;
    // Starts at 1, so a token left at 0 does not match the first receiver. Reset starts the count
    // again; tokens from before it must not be used afterwards.
    NativeBridge::ReceiverToken nextToken = 1;
    std::map<std::string, std::string> deepLinkRoutes;
    std::deque<BridgeMessage> queue;
    std::string lastDeepLink;
    std::optional<Toast> toast;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char of non-ASCII text can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

INativePlugin& NativeBridge::plugin() {
    if (State().plugin) return *State().plugin;
    return desktopPlugin();
}

void NativeBridge::SetPlugin(INativePlugin* plugin) {
    State().plugin = plugin;
}

DesktopNativePlugin& NativeBridge::desktopPlugin() {
    static DesktopNativePlugin desktop;
    return desktop;
}

NativeBridge::ReceiverToken NativeBridge::SetReceiver(std::string name, Methods methods) {
    auto token = State().nextToken++;
    // Queued messages name no receiver, so those still waiting go to the new one.
    State().receiver = Receiver{token, std::move(name), std::move(methods)};
    return token;
}

void NativeBridge::ClearReceiver(ReceiverToken token) {
    if (State().receiver && State().receiver->token == token) State().receiver.reset();
}

bool NativeBridge::HasReceiver() {
    return State().receiver.has_value();
}

void NativeBridge::RouteDeepLinks(std::string scheme, std::string method) {
    // SchemeOf returns lowercase too, so "Pellora" and "pellora" share one entry; routing a scheme
    // again replaces its method.
    State().deepLinkRoutes[Lowercase(scheme)] = std::move(method);
}

void NativeBridge::SendToReceiver(std::string method, std::string argument) {
    State().queue.push_back({std::move(method), std::move(argument), false, Time::frameCount()});
}

void NativeBridge::DeliverDeepLink(std::string url) {
    // A link's data may hold an account and its password, so only the scheme reaches the log.
    Log::Info("NativeBridge: deep link of scheme \"" + SchemeOf(url) + "\"");
    State().lastDeepLink = url;
    // The method stays empty and is looked up on delivery, so a route added after the link came in
    // still applies.
    State().queue.push_back({{}, std::move(url), true, Time::frameCount()});
}

const std::string& NativeBridge::lastDeepLink() {
    return State().lastDeepLink;
}

std::string NativeBridge::SchemeOf(std::string_view url) {
    auto colon = url.find(':');
    return colon == std::string_view::npos ? std::string() : Lowercase(url.substr(0, colon));
}

std::optional<std::string> NativeBridge::MethodForDeepLink(std::string_view url) {
    auto found = State().deepLinkRoutes.find(SchemeOf(url));
    if (found == State().deepLinkRoutes.end()) return std::nullopt;
    return found->second;
}

void NativeBridge::DeliverPending() {
    // Called before the receiver is checked, so it also runs in frames that deliver nothing.
    BrowserLauncher::ReapFinished();
    // A message sent in frame 10 fails 10 < 10 and goes out in frame 11. Looking at the front is
    // enough, because later entries were not sent in an earlier frame.
    auto frame = Time::frameCount();
    // A method may send further messages; they were sent in this frame and wait for the next.
    while (State().receiver && !State().queue.empty() && State().queue.front().sentInFrame < frame) {
        // Taken off the queue before the call, as the method may append to it. A message whose
        // method is unknown or throws is not put back.
        auto message = std::move(State().queue.front());
        State().queue.pop_front();
        Deliver(message);
    }
}

void NativeBridge::Deliver(const BridgeMessage& message) {
    // The receiver may replace itself inside the call, so nothing of it is held across the call.
    const auto receiverName = State().receiver->name;
    const auto& methods = State().receiver->methods;
    std::string method = message.method;
    if (message.deepLink) {
        auto routed = MethodForDeepLink(message.argument);
        if (!routed) {
            Log::Error("NativeBridge: no receiver method for deep links of scheme \"" +
                       SchemeOf(message.argument) + "\"; the link is dropped");
            return;
        }
        method = *routed;
    }
    auto found = methods.find(method);
    if (found == methods.end()) {
        Log::Error("NativeBridge: receiver \"" + receiverName + "\" has no method \"" + method + "\"");
        return;
    }
    auto call = found->second;
    // Exceptions end here, so one failing method does not keep the messages behind it from being
    // delivered.
    try {
        call(message.argument);
    } catch (const std::exception& e) {
        Log::Error("NativeBridge: " + method + " of \"" + receiverName + "\" threw: " + ExceptionText::Of(e));
    } catch (...) {
        Log::Error("NativeBridge: " + method + " threw");
    }
}

void NativeBridge::InstallFrameHook(Engine& engine) {
    engine.AddFrameHook(FramePhase::Input, [] { DeliverPending(); });
}

void NativeBridge::ShowToast(std::string text) {
    Log::Info("Toast: " + text);
    auto now = Time::unscaledTime();
    State().toast = Toast{std::move(text), now, now + kToastSeconds};
}

std::optional<Toast> NativeBridge::currentToast() {
    const auto& toast = State().toast;
    // The end is exclusive: a toast shown at 10.0 is still there at 12.9 and gone at 13.0. An
    // expired one stays stored until ShowToast or Reset replaces it.
    if (!toast || Time::unscaledTime() < toast->shownAt || Time::unscaledTime() >= toast->expiresAt)
        return std::nullopt;
    return toast;
}

void NativeBridge::Reset() {
    // The set plug-in outlives the reset, since its owner set it separately from the messages and
    // routes.
    auto plugin = State().plugin;
    State() = BridgeState{};
    State().plugin = plugin;
    desktopPlugin().Forget();
}

} // namespace engine::platform
