#include "engine/platform/PlatformHooks.h"

#include "engine/content/ContentDelivery.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/platform/NativeBridge.h"

#include <chrono>
#include <thread>

namespace engine::platform {

void PlatformHooks::Install(Engine& engine) {
    const bool virtualClock = engine.options().clock == ClockMode::Virtual;
    engine.AddFrameHook(FramePhase::Input, [virtualClock] {
        // The network runs on real time: while a request is out, a virtual frame lasts as long as a real
        // one, so waits measured in game time leave the reply the time it really needs. The wait comes
        // before the poll, so a reply that arrived meanwhile is handled by this frame's routines.
        if (virtualClock && net::HttpClient::LiveHandleCount() > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        net::HttpClient::Poll();
    });
    // Requests made by this frame's routines are sent before the frame ends (and waits for the next).
    engine.AddFrameHook(FramePhase::Render, [] { net::HttpClient::Poll(); });
    content::ContentDelivery::InstallFrameHook(engine);
    notify::NotificationCenter::InstallFrameHook(engine);
    NativeBridge::InstallFrameHook(engine);
}

} // namespace engine::platform
