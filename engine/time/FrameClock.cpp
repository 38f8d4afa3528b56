#include "engine/time/FrameClock.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {
// A long stall (debugger, a slow disk) must not turn into a burst of catch-up fixed steps.
constexpr double kMaxRealFrameLength = 1.0 / 3.0;
} // namespace

FrameClock::FrameClock(ClockMode mode, double framesPerSecond)
    : mode_(mode), frameLength_(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0)) {}

double FrameClock::BeginFrame() {
    if (mode_ == ClockMode::Virtual) return frameLength_;
    auto now = Steady::now();
    double length = started_ ? std::chrono::duration<double>(now - frameStart_).count() : frameLength_;
    frameStart_ = now;
    started_ = true;
    return std::clamp(length, 0.0, kMaxRealFrameLength);
}

void FrameClock::EndFrame() {
    if (mode_ == ClockMode::Virtual || !started_) return;
    auto length = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frameLength_));
    std::this_thread::sleep_until(frameStart_ + length);
}

} // namespace engine
