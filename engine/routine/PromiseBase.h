/*
 * Gives coroutine promises their suspend, resume and chaining behaviour. A co_await goes through
 * await_transform, which yields a WaitAwaiter that parks the run in the scheduler, or a
 * ChildAwaiter that starts another routine under the same run. A finished child transfers control
 * back through FinalAwaiter. The run pointer must be set before the body executes, by SetRun or by
 * the awaiting parent.
 */
#pragma once

#include "engine/routine/Awaitables.h"
#include "engine/routine/RoutineRun.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine::detail {

class PromiseBase;

// A routine type (Routine or Task<T>) whose frame can be awaited inside another routine.
template <typename R>
concept ChildRoutine = std::derived_from<typename R::promise_type, PromiseBase> && requires(R& r) {
    r.handle();
};

// Shared part of the promises of Routine and Task<T>: lazy start, chaining to the awaiting routine,
// exception capture, and the set of things a routine may await.
class PromiseBase {
public:
    // Stays suspended at the end so the frame, with its result or exception, survives until its
    // owner destroys it.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().Finish();
        }
        void await_resume() noexcept {}
    };

    class WaitAwaiter {
    public:
        WaitAwaiter(RoutineRun* run, RoutineRun::Wait wait) : run_(run), wait_(std::move(wait)) {}
        bool await_ready();
        void await_suspend(std::coroutine_handle<> self);
        void await_resume();

    private:
        RoutineRun* run_;
        RoutineRun::Wait wait_;
    };

    template <ChildRoutine R> class ChildAwaiter {
    public:
        explicit ChildAwaiter(R& child) : child_(child) {}
        // An empty or finished child goes straight to Result, which throws for an empty Task but
        // not for an empty Routine.
        bool await_ready() { return !child_.handle() || child_.handle().done(); }
        template <typename P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
            auto& promise = child_.handle().promise();
            // If A awaits B and B awaits Seconds{1}, both share A's run and B becomes its leaf;
            // when B ends, its continuation resumes A.
            promise.continuation_ = parent;
            promise.run_ = parent.promise().run_;
            return child_.handle();
        }
        decltype(auto) await_resume() { return child_.Result(); }

    private:
        R& child_;
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(FixedStep);
    WaitAwaiter await_transform(Seconds wait);
    WaitAwaiter await_transform(RealSeconds wait);
    WaitAwaiter await_transform(Until wait);

    template <PolledOperation Op> WaitAwaiter await_transform(std::shared_ptr<Op> op) {
        // A null operation counts as done, so the routine continues without suspending.
        if (!op) return await_transform(Until{[] { return true; }});
        // The captured pointer keeps the operation alive while it is polled.
        return await_transform(Until{[op = std::move(op)] { return static_cast<bool>(op->isDone()); }});
    }

    template <ChildRoutine R> ChildAwaiter<R> await_transform(R& child) { return ChildAwaiter<R>(child); }
    template <ChildRoutine R> ChildAwaiter<R> await_transform(R&& child) { return ChildAwaiter<R>(child); }

    [[nodiscard]] const std::exception_ptr& exception() const { return exception_; }
    void SetRun(RoutineRun* run) { run_ = run; }

private:
    template <ChildRoutine R> friend class ChildAwaiter;

    // Passes control back to the awaiting routine, or marks a top-level routine finished.
    std::coroutine_handle<> Finish() noexcept;

    RoutineRun* run_ = nullptr;
    std::coroutine_handle<> continuation_;
    std::exception_ptr exception_;
};

} // namespace engine::detail
