/*
 * Counts down on the fixed time step and then acts as if the activity button had been pressed. The
 * timeout and both buttons end in CloseAndRun, where the first caller wins, unloads the scene and
 * runs its action.
 */
#include "screens/training/CoachCourseCountdownHandler.h"

#include "core/SmartString.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Common {

void CoachCourseCountdownHandler::Start() {
    StartRoutine(CountDown());
}

engine::Routine CoachCourseCountdownHandler::CountDown() {
    co_await engine::EndOfFrame{};
    seconds_ = DefaultSeconds;
    while (seconds_ > 0) {
        // Waiting for each fixed step keeps the subtraction matched to the time that step covers.
        co_await engine::FixedStep{};
        seconds_ -= engine::Time::fixedDeltaTime();
        if (smartStringSeconds) smartStringSeconds->SetSmartValueAndRefresh(SecondsText(seconds_));
    }
    CloseAndRun(OnButtonActivityClicked);
}

std::string CoachCourseCountdownHandler::SecondsText(double seconds) {
    // The last step can overshoot: 0.01 less a step of 0.02 gives -0.01, which is shown as zero.
    return engine::Format::Fixed(std::max(seconds, 0.0), 2);
}

void CoachCourseCountdownHandler::OnButtonActivityPressed() {
    CloseAndRun(OnButtonActivityClicked);
}

void CoachCourseCountdownHandler::OnButtonCancelPressed() {
    CloseAndRun(OnButtonCancelClicked);
}

void CoachCourseCountdownHandler::CloseAndRun(const std::function<void()>& action) {
    // A tap in the frame the countdown runs out would otherwise start the next game twice.
    if (closing_) return;
    // Set before anything else runs, so a countdown still going after a cancel finds it set and
    // starts nothing.
    closing_ = true;
    if (auto* scene = gameObject().scene()) StartRoutine(AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
    // Runs once the unload has been started, without waiting for it to end; calling an empty
    // std::function would throw.
    if (action) action();
}

} // namespace Common
