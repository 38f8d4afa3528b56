// The main thread's cost of one frame of a screen that does not change, in a 1024x768 window (SDL's
// display-less driver when there is no display): building the draw list, drawing and showing it.
#include "engine/automation/DemoScene.h"
#include "engine/automation/FrameComposer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_IdleFrameInTheWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Engine engine({engine::ClockMode::Virtual});
    engine::automation::DemoScene::Register();
    engine::SceneManager::LoadScene(engine::automation::DemoScene::kName);
    auto window = engine::render::Window::Open({});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    engine::automation::FrameComposer composer;
    window->AttachTo(engine, [&composer]() -> const engine::render::DrawList& { return composer.Compose(); });
    engine.RunFrames(10);
    for (auto _ : state)
        engine.RunFrame();
    window.reset();
    engine::SceneRegistry::Clear();
    state.SetLabel("goal: under 0.5 ms a frame when nothing changed");
}

} // namespace

BENCHMARK(BM_IdleFrameInTheWindow)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
