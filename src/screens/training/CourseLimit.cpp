/*
 * Shortens an overlong course list in a copy, so the list passed in keeps its full length.
 */
#include "screens/training/CourseLimit.h"

#include "engine/core/Log.h"

#include <string>

std::shared_ptr<CoachCourseListJsonObject::Root>
CourseLimit::Capped(std::shared_ptr<CoachCourseListJsonObject::Root> list) {
    // A null list comes back as null. Exactly 200 items still fit; with 201 the last one is
    // dropped.
    if (!list || list->data.size() <= kMostItems) return list;
    engine::Log::Error("課程項目有 " + std::to_string(list->data.size()) + " 個，只保留前 " +
                       std::to_string(kMostItems) + " 個");
    auto capped = std::make_shared<CoachCourseListJsonObject::Root>(*list);
    capped->data.resize(kMostItems);
    return capped;
}
