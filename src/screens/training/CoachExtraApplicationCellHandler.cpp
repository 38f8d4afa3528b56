/*
 * Marks one companion app's entry as done or open by comparing its name with this app's own, then
 * shows the name.
 */
#include "screens/training/CoachExtraApplicationCellHandler.h"

#include "core/SmartString.h"
#include "core/SystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Common {

void CoachExtraApplicationCellHandler::SetDateForDisplay(
    const DailyTrainingDataJsonObject::Element& element) {
    const std::string appName = element.app_name.value_or("");
    // This app's course has just been played through, whatever its items' flags say.
    const bool completed = appName == SystemUtility::KEY_APP_NAME;
    // The two marks are opposites of one flag; an image that is not set is passed over without
    // affecting the other.
    if (imageCompleted) imageCompleted->gameObject().SetActive(completed);
    if (imageIncomplete) imageIncomplete->gameObject().SetActive(!completed);
    if (textGameName) textGameName->SetText(appName);
}

} // namespace Common
