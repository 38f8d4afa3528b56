#pragma once

#include "core/CoachCourseListJsonObject.h"

#include <optional>
#include <string>

namespace Common {

// The one reading of a course item's isFinished text: "1" is done; anything else, also none, is open.
class CourseItemState {
public:
    CourseItemState() = delete;

    static constexpr const char* kDone = "1";
    static constexpr const char* kOpen = "0";

    [[nodiscard]] static bool IsFinished(const std::optional<std::string>& isFinished);
    [[nodiscard]] static bool IsFinished(const CoachCourseListJsonObject::Data& item);
    static void MarkFinished(CoachCourseListJsonObject::Data& item);
};

} // namespace Common
