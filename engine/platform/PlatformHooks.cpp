#include "engine/platform/PlatformHooks.h"

#include "engine/content/ContentDelivery.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/platform/NativeBridge.h"

namespace engine::platform {

void PlatformHooks::Install(Engine& engine) {
    engine.AddFrameHook(FramePhase::Input, [] { net::HttpClient::Poll(); });
    content::ContentDelivery::InstallFrameHook(engine);
    notify::NotificationCenter::InstallFrameHook(engine);
    NativeBridge::InstallFrameHook(engine);
}

} // namespace engine::platform
