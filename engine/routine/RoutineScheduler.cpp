/*
 * Keeps the started routines in a list and resumes those whose wait is over, in separate passes
 * for fixed steps, frames and the end of a frame. Start runs a routine up to its first suspension,
 * Park records what it waits for, and a later pass resumes its leaf. Retiring a run destroys its
 * frame and empties root, while its record stays in runs_ until Compact runs outside a pass. Frame
 * code may call back in here, so loops that resume or destroy frames use indexes.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {
namespace {

// Accumulated frame times are not exact multiples of a wait; a hair of slack keeps 0.5 s at 30 frames.
constexpr double kTimeSlack = 1e-9;

std::string Describe(const Component* owner) {
    if (!owner) return "a removed component";
    return owner->typeName() + " on \"" + owner->gameObject().path() + "\"";
}

void LogFailure(const detail::RoutineRun& run) {
    try {
        std::rethrow_exception(run.failure);
    } catch (const std::exception& e) {
        Log::Error("routine of " + Describe(run.owner) + " ended by an exception: " + ExceptionText::Of(e));
    } catch (...) {
        Log::Error("routine of " + Describe(run.owner) + " ended by an unknown exception");
    }
}

} // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto frame = routine.Release();
    if (!frame) return {};
    auto run = std::make_shared<Run>();
    run->scheduler = this;
    run->owner = &owner;
    run->root = frame;
    run->leaf = frame;
    // The awaiters reach the scheduler through this pointer, so it must be set before the first
    // Resume.
    frame.promise().SetRun(run.get());
    runs_.push_back(run);
    ++owner.routineCount_;
    RoutineHandle handle{std::weak_ptr<Run>(run)};
    Resume(*run);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component& owner) {
    auto run = handle.run();
    if (run && run->owner == &owner) StopRun(*run);
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        // The copy keeps the record alive, and the index stays usable if a destroyed frame starts
        // a routine and runs_ grows.
        auto run = runs_[i];
        if (run->owner == &owner) StopRun(*run);
    }
}

void RoutineScheduler::Forget(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    StopAll(owner);
    // A run that is still executing is only flagged by StopAll; with owner null, Retire later
    // leaves the component's count alone.
    for (auto& run : runs_)
        if (run->owner == &owner) run->owner = nullptr;
}

void RoutineScheduler::StopEverything() {
    // Destroying a frame may run code that starts routines; repeat until none is left. A routine that is
    // running right now cannot be destroyed and is left alone.
    for (int round = 0; round < 8; ++round) {
        bool retired = false;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            auto run = runs_[i];
            if (run->root && !run->executing) {
                Retire(*run);
                retired = true;
            }
        }
        Compact();
        if (!retired) return;
    }
}

void RoutineScheduler::StopRun(Run& run) {
    if (!run.root) return;
    // A coroutine may only be destroyed while suspended, so Resume retires it once control
    // returns.
    if (run.executing) {
        run.stopRequested = true;
        return;
    }
    Retire(run);
}

void RoutineScheduler::Retire(Run& run) {
    // Emptied before destroy, so a destructor in the frame that stops this run again finds nothing
    // to do.
    auto root = std::exchange(run.root, {});
    if (run.owner) {
        --run.owner->routineCount_;
        run.owner = nullptr;
    }
    run.leaf = {};
    // The predicate may refer to locals of the frame, so it goes first.
    run.wait.condition = nullptr;
    if (root) root.destroy();
}

void RoutineScheduler::Resume(Run& run) {
    run.executing = true;
    run.wait.kind = WaitKind::None;
    // Returns when the routine parks again or ends; a child that ends passes control to its parent
    // within this call.
    run.leaf.resume();
    run.executing = false;
    if (run.finished) {
        if (run.failure) LogFailure(run);
        Retire(run);
    } else if (run.stopRequested) {
        Retire(run);
    }
}

void RoutineScheduler::Park(Run& run, Run::Wait wait, std::coroutine_handle<> leaf) {
    switch (wait.kind) {
    case WaitKind::FixedStep:
        wait.stamp = fixedSteps_;
        break;
    case WaitKind::EndOfFrame:
        // A wait begun in frame 10 before the end-of-frame pass gets stamp 10 and ends that frame;
        // one begun during the pass gets 11.
        wait.stamp = Time::frameCount() + (inEndOfFrame_ ? 1 : 0);
        break;
    case WaitKind::ScaledTime:
        wait.until += Time::time();
        [[fallthrough]];
    default:
        wait.stamp = Time::frameCount();
        break;
    }
    if (wait.kind == WaitKind::UnscaledTime) wait.until += Time::unscaledTime();
    run.wait = std::move(wait);
    run.leaf = leaf;
}

template <typename Ready> void RoutineScheduler::ResumeWhere(Ready ready) {
    ++passDepth_;
    // Routines started during the pass are appended; their waits carry this pass's stamp, so they wait.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run* run = runs_[i].get();
        // A nested pass must not resume a routine that is already on the call stack.
        if (!run->running() || run->executing) continue;
        if (ready(*run)) Resume(*run);
    }
    --passDepth_;
    Compact();
}

bool RoutineScheduler::IsReadyInFramePhase(Run& run, std::int64_t frame, double time, double unscaledTime) {
    auto& wait = run.wait;
    if (wait.stamp >= frame) return false;
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::ScaledTime:
        // Seconds{0.5} awaited at 2.0 gives until 2.5; an accumulated 2.4999999995 passes.
        return time + kTimeSlack >= wait.until;
    case WaitKind::UnscaledTime:
        return unscaledTime + kTimeSlack >= wait.until;
    case WaitKind::Condition:
        try {
            return !wait.condition || wait.condition();
        } catch (...) {
            // Kept for await_resume, so the exception surfaces at the co_await instead of breaking
            // off the pass.
            wait.error = std::current_exception();
            return true;
        }
    default:
        return false;
    }
}

void RoutineScheduler::ResumeFixedStepWaits() {
    // Counted first: a wait parked during step 5 has stamp 5 and is resumed in step 6.
    ++fixedSteps_;
    auto step = fixedSteps_;
    ResumeWhere([step](Run& run) { return run.wait.kind == WaitKind::FixedStep && run.wait.stamp < step; });
}

void RoutineScheduler::ResumeFrameWaits() {
    auto frame = Time::frameCount();
    double time = Time::time();
    double unscaledTime = Time::unscaledTime();
    ResumeWhere([&](Run& run) { return IsReadyInFramePhase(run, frame, time, unscaledTime); });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    inEndOfFrame_ = true;
    auto frame = Time::frameCount();
    ResumeWhere(
        [frame](Run& run) { return run.wait.kind == WaitKind::EndOfFrame && run.wait.stamp <= frame; });
    inEndOfFrame_ = false;
}

void RoutineScheduler::Compact() {
    // Erasing inside a pass would shift the indexes of the loop in progress.
    if (passDepth_ > 0) return;
    std::erase_if(runs_, [](const std::shared_ptr<Run>& run) { return !run->root; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(runs_.begin(), runs_.end(), [](const auto& run) { return run->running(); }));
}

} // namespace engine
