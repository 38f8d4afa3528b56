// One headless screenshot of a busy frame at 1024x768: rendering plus PNG encoding, and the encoding
// alone.
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"

#include "support/ScratchFolder.h"

#include "BusyFrame.h"

#include <benchmark/benchmark.h>

using namespace engine::render;

namespace {

void BM_Screenshot(benchmark::State& state) {
    support::ScratchFolder scratch;
    const DrawList list = bench::BusyFrame();
    Screenshot::Save(list, scratch / "warm.png"); // fills the text caches
    // Every pass overwrites the same file, and the time covers writing it to disk as well as
    // drawing and encoding.
    for (auto _ : state)
        if (!Screenshot::Save(list, scratch / "shot.png")) state.SkipWithError("no screenshot written");
    state.SetLabel("goal: under 25 ms");
}

// Renders the frame once before the loop, so only Encode is timed; the gap to BM_Screenshot is the
// cost of drawing and of the file.
void BM_EncodePng(benchmark::State& state) {
    SoftwareCanvas canvas(RenderService::Text(), RenderService::Sprites());
    const Image frame = canvas.Render(bench::BusyFrame(), 1024, 768);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = Png::Encode(frame.width(), frame.height(), frame.bytes());
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    // Size of the last encoding, which stands for all since the frame does not change: 524,288
    // bytes show as 512.
    state.counters["png_KB"] = static_cast<double>(bytes) / 1024.0;
}

} // namespace

BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
