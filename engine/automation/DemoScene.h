#pragma once

namespace engine::automation {

// "EngineDemo": a small screen built with the UI helpers, for trying the engine by hand and in scripts.
// Its button counts taps in "Canvas/Panel/Counter".
class DemoScene {
public:
    static constexpr const char* kName = "EngineDemo";
    static void Register();
};

} // namespace engine::automation
