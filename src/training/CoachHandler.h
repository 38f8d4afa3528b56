#pragma once

#include "core/CoachCourseListJsonObject.h"

#include "engine/core/ComponentT.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace Common {

// The coach course runner of the scene "Coach". Coach mode is on exactly while Instance() is set: from
// the runner becoming active to its becoming inactive, which every unload of "Coach" brings about.
class CoachHandler : public engine::ComponentT<CoachHandler> {
public:
    using CourseList = std::shared_ptr<CoachCourseListJsonObject::Root>;

    static constexpr const char* kSceneName = "Coach";

    [[nodiscard]] static CoachHandler* Instance() { return _Instance; }

    void OnEnable() override;
    void OnDisable() override;

    // Plays trainingCourseList (the record itself, not a copy).
    engine::Routine InitializeAndStart(CourseList trainingCourseList, bool isLoop);

    // Unloads the runner's scene; coach mode has ended when it ends.
    engine::Routine CoachExist();
    // Starts CoachExist on the runner and returns at once, before the scene has gone.
    void CoachExistWithCoroutine();

private:
    static inline CoachHandler* _Instance = nullptr;
    CourseList m_TrainingCourseList;
    bool m_IsLoop = false;
};

} // namespace Common
