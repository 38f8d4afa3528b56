/*
 * Looks up the active runner through CoachHandler here, which keeps that class out of the
 * interface's header.
 */
#include "training/ICoachCourseRunner.h"

#include "training/CoachHandler.h"

namespace Common {

ICoachCourseRunner* ICoachCourseRunner::Current() {
    return CoachHandler::Instance();
}

} // namespace Common
