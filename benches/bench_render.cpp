// Offscreen rendering of a busy frame: 200 sprites and 100 texts at 1024x768.
#include "engine/render/RenderService.h"
#include "engine/render/SoftwareCanvas.h"

#include "BusyFrame.h"

#include <benchmark/benchmark.h>

using namespace engine::render;

namespace {

void BM_RenderBusyFrame(benchmark::State& state) {
    SoftwareCanvas canvas(RenderService::Text(), RenderService::Sprites());
    DrawList list = bench::BusyFrame();
    Image frame(1024, 768);
    canvas.Render(list, frame); // fills the text caches, as every frame after the first finds them
    for (auto _ : state) {
        canvas.Render(list, frame);
        benchmark::DoNotOptimize(frame.bytes().data());
    }
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
