/*
 * Fills one cell of the coach's list from a course item and opens that item's guide scene on a
 * tap. SetDateForDisplay keeps the item in courseData_, and the button's action, bound in
 * OnEnable, reads it from there, so a tap on a cell without an item does nothing.
 */
#include "screens/training/CoachCourseListCellHandler.h"

#include "core/SmartString.h"
#include "screens/training/CourseText.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Common {

void CoachCourseListCellHandler::SetDateForDisplay(std::shared_ptr<CoachCourseListJsonObject::Data> data) {
    courseData_ = std::move(data);
    if (!courseData_) return;
    // A flag that yields no number counts as 0 and gives the open mark; any number other than 0
    // gives the done mark.
    const bool completed = CourseText::WholeNumber(courseData_->isFinished).value_or(0) != 0;
    if (imageCompleted) imageCompleted->gameObject().SetActive(completed);
    if (imageIncomplete) imageIncomplete->gameObject().SetActive(!completed);
    if (textGameName) {
        textGameName->SetTableAndEntry(courseData_->trainingType.value_or(""), kGameNameEntry);
        textGameName->RefreshString();
    }
    if (smartStringTime) smartStringTime->SetSmartValueAndRefresh(courseData_->trainingTime.value_or(""));
    if (smartStringDifficulty)
        smartStringDifficulty->SetSmartValueAndRefresh(courseData_->difficulty.value_or(""));
}

void CoachCourseListCellHandler::OnButtonGameIntroClicked() {
    // Without this check an empty type would ask for a scene named just "_guide".
    if (!courseData_ || !courseData_->trainingType || courseData_->trainingType->empty()) return;
    StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync(*courseData_->trainingType + "_guide",
                                                           engine::LoadSceneMode::Additive, false));
}

void CoachCourseListCellHandler::OnEnable() {
    if (buttonGameIntro) buttonGameIntro->onClick.Subscribe(*this, [this] { OnButtonGameIntroClicked(); });
}

} // namespace Common
