// Per-frame cost of the headless frame loop with 1,000 active components and 1,000 routines waiting
// on a mix of awaitables.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Op {
    int framesLeft = 3;
    bool isDone() const { return framesLeft <= 0; }
};

// FixedUpdate advances the ticks that the Until routines in Mixed test, so those depend on fixed
// steps and not on frames.
class Spinner : public engine::Component {
public:
    double angle = 0;
    int ticks = 0;
    void Update() override { angle += 90.0 * engine::Time::deltaTime(); }
    void FixedUpdate() override { ++ticks; }
};

// Endless coroutine whose kind never changes, so each routine keeps to one case. It holds the
// spinner by reference, which must therefore outlive it.
engine::Routine Mixed(int kind, Spinner& spinner) {
    auto op = std::make_shared<Op>();
    for (;;) {
        switch (kind % 6) {
        case 0:
            co_await engine::NextFrame{};
            break;
        case 1:
            co_await engine::Seconds{0.1};
            break;
        case 2:
            co_await engine::RealSeconds{0.05};
            break;
        case 3:
            co_await engine::FixedStep{};
            break;
        case 4:
            co_await engine::Until{[&spinner] { return spinner.ticks % 2 == 0; }};
            break;
        default:
            --op->framesLeft;
            if (op->isDone()) op->framesLeft = 3;
            co_await op;
            break;
        }
        // A second wait in each round, so the loop gives up control here even when the wait above
        // was met at once.
        co_await engine::EndOfFrame{};
    }
}

void BM_FrameWithThousandComponentsAndRoutines(benchmark::State& state) {
    engine::Engine engine({engine::ClockMode::Virtual});
    auto& root = engine::GameObject::Create("Root");
    for (int group = 0; group < 10; ++group) {
        auto& parent = engine::GameObject::Create("Group", &root);
        for (int i = 0; i < 100; ++i) {
            auto& spinner = engine::GameObject::Create("Item", &parent).AddComponent<Spinner>();
            // Numbers run from 0 to 999 across the groups: group 3, item 7 is 307, and 307 % 6 = 1
            // picks the Seconds wait.
            spinner.StartRoutine(Mixed(group * 100 + i, spinner));
        }
    }
    // Untimed frames, so that starting the objects and routines is not measured.
    engine.RunFrames(10);
    for (auto _ : state)
        engine.RunFrame();
    state.SetLabel("1000 components, 1000 routines");
}

BENCHMARK(BM_FrameWithThousandComponentsAndRoutines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
