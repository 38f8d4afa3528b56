#pragma once

#include <chrono>

namespace engine {

// Wall-clock "now" for dates, settable in tests. (Smallest form, until the frame-time service lands.)
class Time {
public:
    using WallClock = std::chrono::system_clock;

    static WallClock::time_point Now();
    static void SetNow(WallClock::time_point now);
    static void ResetNow();
};

} // namespace engine
