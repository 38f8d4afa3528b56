#pragma once

#include "core/CoachCourseListJsonObject.h"

#include <cstddef>
#include <memory>

// A day's course has a handful of games; a list far longer than any real course (a damaged or hostile
// link) is cut to its first kMostItems, so the screens built from it stay small.
class CourseLimit {
public:
    CourseLimit() = delete;

    static constexpr std::size_t kMostItems = 200;

    // The list itself when it fits; otherwise a new list of its first kMostItems items (the same item
    // records, so marks still reach every holder), the rest logged and dropped.
    [[nodiscard]] static std::shared_ptr<CoachCourseListJsonObject::Root>
    Capped(std::shared_ptr<CoachCourseListJsonObject::Root> list);
};
