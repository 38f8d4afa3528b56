/*
 * Keeps frame time in one state shared by the functions here. BeginFrame advances it by an
 * unscaled frame length, from which the scaled step and both running totals follow; a fixed step
 * changes only what the two delta accessors report. Wall-clock time is worked out on demand from
 * the system clock, from virtual time or from a point given to SetNow.
 */
#include "engine/time/Time.h"

#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace engine {
namespace {

struct TimeState {
    double time = 0;
    double delta = 0;
    double unscaledTime = 0;
    double unscaledDelta = 0;
    float scale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    bool virtualClock = false; // until an Engine on the virtual clock starts
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    Time::WallClock::time_point wallStart = Time::WallClock::now();
    std::optional<Time::WallClock::time_point> fixedNow;
    double fixedNowSetAt = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

} // namespace

double Time::time() {
    return State().time;
}
double Time::deltaTime() {
    return State().inFixedStep ? kFixedDeltaTime : State().delta;
}
double Time::unscaledTime() {
    return State().unscaledTime;
}
double Time::unscaledDeltaTime() {
    return State().inFixedStep ? kFixedDeltaTime : State().unscaledDelta;
}
float Time::timeScale() {
    return State().scale;
}
std::int64_t Time::frameCount() {
    return State().frameCount;
}

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too; scale < 0 would let it through.
    if (!(scale >= 0.0f)) {
        Log::Error("Time: refused time scale " + std::to_string(scale));
        return;
    }
    State().scale = scale;
}

double Time::realtimeSinceStartup() {
    auto& state = State();
    if (state.virtualClock) return state.unscaledTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.realStart).count();
}

Time::WallClock::time_point Time::Now() {
    auto& state = State();
    auto elapsed = [](double seconds) {
        return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
    };
    // A point set when realtimeSinceStartup() was 10 and read at 12.5 gives that point plus 2.5 s.
    if (state.fixedNow) return *state.fixedNow + elapsed(realtimeSinceStartup() - state.fixedNowSetAt);
    if (state.virtualClock) return state.wallStart + elapsed(state.unscaledTime);
    return WallClock::now();
}

void Time::SetNow(WallClock::time_point now) {
    State().fixedNow = now;
    State().fixedNowSetAt = realtimeSinceStartup();
}

bool Time::isVirtualClock() {
    return State().virtualClock;
}

void Time::ResetNow() {
    State().fixedNow.reset();
}

void Time::Reset(bool virtualClock) {
    // The fresh state takes new start points for both clocks and clears the flag, so the flag is
    // set afterwards.
    State() = TimeState{};
    State().virtualClock = virtualClock;
}

void Time::BeginFrame(double unscaledDelta) {
    auto& state = State();
    ++state.frameCount;
    state.unscaledDelta = unscaledDelta;
    state.unscaledTime += unscaledDelta;
    // The scale is read once per frame, so a change made during a frame shows in the delta from
    // the next: at 0.5, a 0.02 s frame adds 0.01 s.
    state.delta = unscaledDelta * static_cast<double>(state.scale);
    state.time += state.delta;
}

void Time::SetInFixedStep(bool inFixedStep) {
    State().inFixedStep = inFixedStep;
}

} // namespace engine
