#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {
class Component;
class RoutineScheduler;
} // namespace engine

namespace engine::detail {

// The scheduler's record of one started routine: its owner, the frame it owns and what it waits for.
struct RoutineRun {
    enum class WaitKind : std::uint8_t {
        None,
        NextFrame,
        EndOfFrame,
        FixedStep,
        ScaledTime,
        UnscaledTime,
        Condition,
    };

    struct Wait {
        WaitKind kind = WaitKind::None;
        std::int64_t stamp = 0; // frame or fixed step at which the wait began; never resumed within it
        double until = 0;       // seconds to wait, made absolute when parked
        std::function<bool()> condition;
        std::exception_ptr error; // thrown by the condition; rethrown inside the routine
    };

    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::coroutine_handle<> root; // owned; empty once retired
    std::coroutine_handle<> leaf; // innermost awaiting coroutine, the one to resume
    Wait wait;
    std::exception_ptr failure;
    bool executing = false;
    bool finished = false;
    bool stopRequested = false;

    [[nodiscard]] bool running() const { return root && !finished && !stopRequested; }
};

} // namespace engine::detail
