/*
 * Turns each awaited request into a Wait and parks it with the scheduler when the coroutine
 * suspends. Resuming runs await_resume, which raises an error the condition threw. When a body
 * ends, Finish picks what runs next.
 */
#include "engine/routine/PromiseBase.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine::detail {

using WaitKind = RoutineRun::WaitKind;

bool PromiseBase::WaitAwaiter::await_ready() {
    // An empty or already true condition continues without suspending; other waits suspend even
    // for zero seconds.
    if (wait_.kind != WaitKind::Condition) return false;
    return !wait_.condition || wait_.condition();
}

void PromiseBase::WaitAwaiter::await_suspend(std::coroutine_handle<> self) {
    run_->scheduler->Park(*run_, std::move(wait_), self);
}

void PromiseBase::WaitAwaiter::await_resume() {
    if (auto error = std::exchange(run_->wait.error, nullptr)) std::rethrow_exception(error);
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(NextFrame) {
    return {run_, {WaitKind::NextFrame}};
}
PromiseBase::WaitAwaiter PromiseBase::await_transform(EndOfFrame) {
    return {run_, {WaitKind::EndOfFrame}};
}
PromiseBase::WaitAwaiter PromiseBase::await_transform(FixedStep) {
    return {run_, {WaitKind::FixedStep}};
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(Seconds wait) {
    return {run_, {WaitKind::ScaledTime, 0, wait.seconds}};
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(RealSeconds wait) {
    return {run_, {WaitKind::UnscaledTime, 0, wait.seconds}};
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(Until wait) {
    return {run_, {WaitKind::Condition, 0, 0, std::move(wait.predicate)}};
}

std::coroutine_handle<> PromiseBase::Finish() noexcept {
    // An awaited child leaves its exception in its promise for the parent's Result call; only a
    // top-level routine marks the run finished.
    if (continuation_) return continuation_;
    if (run_) {
        run_->finished = true;
        run_->failure = exception_;
    }
    return std::noop_coroutine();
}

} // namespace engine::detail
