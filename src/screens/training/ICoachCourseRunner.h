#pragma once

#include "engine/routine/Routine.h"

#include <string>

namespace Common {

// What the result screens ask of the coach course runner beyond leaving coach mode (CoachHandler's own
// CoachExist), so that they can be tried with a stand-in runner. CoachHandler implements it.
class ICoachCourseRunner {
public:
    virtual ~ICoachCourseRunner() = default;

    // Countdown, then the next open AI item; returns at once.
    virtual void StartNextCourseWithCoroutine() = 0;
    // Closes the result scene and plays trainingType again; returns at once.
    virtual void AgainCurrentCourseWithCoroutine(const std::string& trainingType) = 0;
    // Reports the training day, then starts the next open AI item without a countdown.
    virtual engine::Routine CompletedCurrentCourse() = 0;

    // The active runner; null outside coach mode.
    [[nodiscard]] static ICoachCourseRunner* Current();
};

} // namespace Common
