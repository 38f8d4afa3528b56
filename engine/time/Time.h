#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Frame time of the running Engine. Starting or ending an Engine resets it, "now" included; with no
// Engine it reads as a real clock whose frames do not advance.
// Motion written "per frame" moves by deltaTime() * 60, so it follows the time scale and stops while
// the game is paused (time scale 0).
class Time {
public:
    using WallClock = std::chrono::system_clock;

    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kFramesPerSecond = 60.0;

    // Scaled game time and the last frame's scaled step (fixedDeltaTime() inside a fixed step).
    static double time();
    static double deltaTime();
    static double unscaledTime();
    static double unscaledDeltaTime();
    static float timeScale();
    // Negative scales are refused (logged); 0 pauses game time, fixed steps and scaled waits.
    static void SetTimeScale(float scale);
    static double fixedDeltaTime() { return kFixedDeltaTime; }
    // Frames begun so far; 1 during the first frame.
    static std::int64_t frameCount();
    // Real clock: seconds since the Engine started. Virtual clock: the same as unscaledTime().
    static double realtimeSinceStartup();
    // Whether frames run on the virtual clock (headless runs, tests).
    static bool isVirtualClock();

    // Wall-clock "now" for dates. Real clock: the system's now. Virtual clock: the start point plus
    // unscaled virtual time. After SetNow, time runs on from the given point on either clock.
    static WallClock::time_point Now();
    static void SetNow(WallClock::time_point now);
    static void ResetNow();

private:
    friend class Engine;

    static void Reset(bool virtualClock);
    static void BeginFrame(double unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
};

} // namespace engine
