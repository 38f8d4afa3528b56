#pragma once

#include <concepts>
#include <functional>

namespace engine {

// Things a routine may co_await. Waits on game time freeze while Time::timeScale() is 0.

// Resumes in the routine phase of the next frame.
struct NextFrame {};

// Resumes after rendering, at the end of the current frame (or the next one when awaited there).
struct EndOfFrame {};

// Resumes after the next fixed step; none happen while the time scale is 0.
struct FixedStep {};

// Resumes once this much scaled game time has passed.
struct Seconds {
    double seconds = 0;
};

// Resumes once this much unscaled time has passed; goes on while the game is paused.
struct RealSeconds {
    double seconds = 0;
};

// Resumes once the predicate holds; tested right away and then once a frame.
struct Until {
    std::function<bool()> predicate;
};

// Any operation polled once a frame (scene loads, HTTP requests, downloads): co_await a shared_ptr to it.
template <typename Op>
concept PolledOperation = requires(const Op& op) {
    { op.isDone() } -> std::convertible_to<bool>;
};

} // namespace engine
