/*
 * Returns the active coach handler's course interface, or null without one.
 */
#include "training/ICoachCourseRunner.h"

#include "training/CoachHandler.h"

namespace Common {

ICoachCourseRunner* ICoachCourseRunner::Current() { return dynamic_cast<ICoachCourseRunner*>(CoachHandler::Instance()); }

} // namespace Common
