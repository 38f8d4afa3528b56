/*
 * Hands out the active CoachHandler as the interface, so callers need not include its header; null
 * stays null.
 */
#include "screens/training/ICoachCourseRunner.h"

#include "screens/training/CoachHandler.h"

namespace Common {

ICoachCourseRunner* ICoachCourseRunner::Current() {
    return CoachHandler::Instance();
}

} // namespace Common
