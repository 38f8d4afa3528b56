/*
 * Runs the hint wait as a routine on the component that asked for it.
 */
#include "framework/games/PromptCountdown.h"

#include "engine/core/Component.h"
#include "engine/routine/Awaitables.h"

namespace Games::Common {

void PromptCountdown::Start(engine::Component& owner, double delaySeconds, std::function<void()> showHint) {
    if (delaySeconds <= 0) return;
    Stop();
    // Kept because Stop has to end the routine through the component that started it.
    owner_ = &owner;
    handle_ = owner.StartRoutine(Wait(delaySeconds, std::move(showHint)));
}

void PromptCountdown::Stop() {
    if (owner_ && handle_.isRunning()) owner_->StopRoutine(handle_);
    handle_ = {};
}

// Stopping the routine during the wait means showHint is not called.
engine::Routine PromptCountdown::Wait(double delaySeconds, std::function<void()> showHint) {
    co_await engine::Seconds{delaySeconds};
    if (showHint) showHint();
}

} // namespace Games::Common
