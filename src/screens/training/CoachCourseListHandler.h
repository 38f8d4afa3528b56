#pragma once

#include "core/CoachCourseListJsonObject.h"
#include "core/SceneNames.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Common {

class CoachCourseListCellHandler;

// The course list of the coach: one cell per course item, a start and a cancel button. Each button
// closes the list's scene, then runs the action the runner set for it.
class CoachCourseListHandler : public engine::ComponentT<CoachCourseListHandler> {
public:
    static constexpr const char* kSceneName = SceneNames::kCoachCourseList;

    engine::Ref<engine::ui::Button> buttonActivity;
    engine::Ref<engine::ui::Button> buttonCancel;
    engine::Ref<engine::GameObject> transformContent;
    // A cell kept under an inactive holder; each item gets a copy of it.
    engine::Ref<CoachCourseListCellHandler> prefabCell;
    std::function<void()> OnButtonStartClicked;
    std::function<void()> OnButtonCancelClicked;

    // Rebuilds the cells from the list in its order; an absent list leaves the container empty.
    void Refresh(const std::shared_ptr<CoachCourseListJsonObject::Root>& trainingCourseList);

    void OnButtonActivityPressed();
    void OnButtonCancelPressed();

private:
    // Only the first press counts: the scene is on its way out after it.
    void CloseAndRun(const std::function<void()>& action);

    bool closing_ = false;
};

} // namespace Common
