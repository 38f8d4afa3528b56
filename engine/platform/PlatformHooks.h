#pragma once

namespace engine {
class Engine;
}

namespace engine::platform {

// Hooks the device services into an engine's input phase, in this order: the HTTP client's poll,
// content downloads, due notifications, native bridge messages; the HTTP client is polled again in the
// render phase, after the routines. They last as long as the engine.
class PlatformHooks {
public:
    static void Install(Engine& engine);
};

} // namespace engine::platform
