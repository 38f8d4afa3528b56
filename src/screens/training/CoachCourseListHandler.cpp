/*
 * Builds the coach's course list from copies of one cell and closes the scene on either button.
 * CoachHandler calls Refresh and sets the two actions when the scene has loaded. Both presses then
 * meet in CloseAndRun, where closing_ lets just one of them through.
 */
#include "screens/training/CoachCourseListHandler.h"

#include "screens/training/CoachCourseListCellHandler.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"

namespace Common {

void CoachCourseListHandler::Refresh(
    const std::shared_ptr<CoachCourseListJsonObject::Root>& trainingCourseList) {
    if (!transformContent) {
        engine::Log::Error("CoachCourseListHandler has no container for its cells");
        return;
    }
    // The container stays hidden while old cells go and new ones are filled, and is shown again
    // even for an absent list.
    transformContent->SetActive(false);
    for (auto* child : transformContent->children())
        engine::Destroy(*child);
    if (trainingCourseList && prefabCell) {
        for (const auto& item : trainingCourseList->data) {
            auto& copy = engine::Instantiate(prefabCell->gameObject(), transformContent);
            copy.SetActive(true);
            if (auto* cell = copy.GetComponent<CoachCourseListCellHandler>()) cell->SetDateForDisplay(item);
        }
    }
    transformContent->SetActive(true);
}

void CoachCourseListHandler::OnButtonActivityPressed() {
    CloseAndRun(OnButtonStartClicked);
}

void CoachCourseListHandler::OnButtonCancelPressed() {
    CloseAndRun(OnButtonCancelClicked);
}

void CoachCourseListHandler::CloseAndRun(const std::function<void()>& action) {
    if (closing_) return;
    closing_ = true;
    // The unload is not awaited: the action runs in this same call.
    if (auto* scene = gameObject().scene()) StartRoutine(AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
    if (action) action();
}

} // namespace Common
