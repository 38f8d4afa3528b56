// Offscreen rendering of a busy frame: 200 sprites and 100 texts at 1024x768.
#include "engine/render/RenderService.h"
#include "engine/render/SoftwareCanvas.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine::render;

namespace {

DrawList BusyFrame() {
    DrawList list;
    list.Add(DrawRect{{0, 0, kScreenWidth, kScreenHeight}, {0.95f, 0.96f, 0.98f, 1}});
    const char* sprites[] = {"ui_button", "ui_circle", "icon_star", "ui_square", "icon_back"};
    for (int i = 0; i < 200; ++i) {
        float x = static_cast<float>((i % 20) * 100 + 10), y = static_cast<float>((i / 20) * 150 + 20);
        Color tint{0.3f + 0.03f * static_cast<float>(i % 20), 0.5f, 0.8f, 1};
        list.Add(DrawSprite{{x, y, 90, 90}, sprites[i % 5], tint, i % 7 == 0 ? 15.0f : 0.0f});
    }
    for (int i = 0; i < 100; ++i) {
        float x = static_cast<float>((i % 5) * 400 + 20), y = static_cast<float>((i / 5) * 75 + 10);
        list.Add(DrawText{{x, y, 380, 70},
                          "第" + std::to_string(i + 1) + "題 答對了 Score " + std::to_string(i * 10),
                          36,
                          {0.1f, 0.1f, 0.2f, 1},
                          TextAlign::MiddleLeft});
    }
    return list;
}

void BM_RenderBusyFrame(benchmark::State& state) {
    SoftwareCanvas canvas(RenderService::Text(), RenderService::Sprites());
    DrawList list = BusyFrame();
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
