#pragma once

#include <chrono>

namespace engine {

// Virtual: every frame lasts exactly 1/60 s and nothing sleeps (headless runs, tests).
// Real: frames measure the steady clock and sleep to hold 60 frames a second (the window).
enum class ClockMode { Virtual, Real };

class FrameClock {
public:
    explicit FrameClock(ClockMode mode, double framesPerSecond = 60.0);

    // The unscaled length of the frame that begins now.
    double BeginFrame();
    // Sleeps out the rest of the frame on the real clock.
    void EndFrame();

    [[nodiscard]] ClockMode mode() const { return mode_; }
    [[nodiscard]] double frameLength() const { return frameLength_; }

private:
    using Steady = std::chrono::steady_clock;

    ClockMode mode_;
    double frameLength_;
    Steady::time_point frameStart_{};
    bool started_ = false;
};

} // namespace engine
