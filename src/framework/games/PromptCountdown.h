#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <functional>

namespace engine {
class Component;
}

namespace Games::Common {

// The hint wait of a game's view: after the hint delay in game time (a pause freezes it) it shows the
// current answer's hint. Starting it again drops the wait still running, so one hint is pending at most.
class PromptCountdown {
public:
    // A delay of 0 or less never shows a hint.
    void Start(engine::Component& owner, double delaySeconds, std::function<void()> showHint);
    void Stop();
    [[nodiscard]] bool isRunning() const { return handle_.isRunning(); }

private:
    static engine::Routine Wait(double delaySeconds, std::function<void()> showHint);

    engine::Component* owner_ = nullptr;
    engine::RoutineHandle handle_;
};

} // namespace Games::Common
