#include "screens/shell/buttons/WeeklySettingEvent.h"

#include "core/PlayerConfigureScriptableObject.h"

namespace Common::ButtonEvents {

void WeeklySettingEvent::SetDayOfWeek(int value) {
    if (playerConfigure) playerConfigure->SetWeeklyGoalDays(value);
}

} // namespace Common::ButtonEvents
