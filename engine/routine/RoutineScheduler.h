#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineRun.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Owns every started routine of the running Engine and resumes them in the frame's routine phases,
// in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first segment at once, inside this call.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle, const Component& owner);
    void StopAll(const Component& owner);
    // Drops the owner of its routines (it is going away); their frames are destroyed now or, for one
    // that is running, as soon as it suspends.
    void Forget(const Component& owner);
    void StopEverything();

    void ResumeFixedStepWaits();
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    // Called by the awaiters when a routine suspends.
    void Park(detail::RoutineRun& run, detail::RoutineRun::Wait wait, std::coroutine_handle<> leaf);

    [[nodiscard]] std::size_t runningCount() const;

private:
    using Run = detail::RoutineRun;
    using WaitKind = detail::RoutineRun::WaitKind;

    void Resume(Run& run);
    void StopRun(Run& run);
    void Retire(Run& run);
    void Compact();
    bool IsReadyInFramePhase(Run& run, std::int64_t frame, double time, double unscaledTime);
    template <typename Ready> void ResumeWhere(Ready ready);

    std::vector<std::shared_ptr<Run>> runs_;
    std::int64_t fixedSteps_ = 0;
    bool inEndOfFrame_ = false;
    int passDepth_ = 0;
};

} // namespace engine
