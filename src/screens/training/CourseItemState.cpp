/*
 * Tests and sets the isFinished text of a course item against the single value kDone, so an item
 * that was marked reads as finished.
 */
#include "screens/training/CourseItemState.h"

namespace Common {

bool CourseItemState::IsFinished(const std::optional<std::string>& isFinished) {
    // A missing text compares unequal to kDone, so it needs no check of its own.
    return isFinished == kDone;
}

bool CourseItemState::IsFinished(const CoachCourseListJsonObject::Data& item) {
    return IsFinished(item.isFinished);
}

void CourseItemState::MarkFinished(CoachCourseListJsonObject::Data& item) {
    item.isFinished = kDone;
}

} // namespace Common
