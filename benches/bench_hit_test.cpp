// One hit test over a screen of 500 buttons (each with its label): the point is over the first button,
// which every other one is drawn over, so the whole screen is walked.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BuildGrid(engine::Scene& scene) {
    auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
    auto& grid = engine::ui::MakeGrid(canvas, "Grid", {0, 0, 2048, 1536}, {80, 50}, {2, 2}, 25);
    for (int i = 0; i < 500; ++i)
        engine::ui::MakeButton(grid, "Button" + std::to_string(i), std::to_string(i), {});
}

void BM_HitTestOverFiveHundredControls(benchmark::State& state) {
    engine::Engine engine({engine::ClockMode::Virtual});
    engine::SceneRegistry::Register("Grid", BuildGrid);
    engine::SceneManager::LoadScene("Grid");
    engine.RunFrames(2);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::EventSystem::Raycast({40, 25}));
    state.SetLabel("500 buttons with labels");
}

} // namespace

BENCHMARK(BM_HitTestOverFiveHundredControls)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
