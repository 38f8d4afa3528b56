#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

#include <string_view>

class PlayerConfigureScriptableObject;

namespace engine {
class GameObject;
namespace ui {
class VerticalSnapScroller;
}
} // namespace engine

namespace MainApplication::Settings {

// The pop-up picker of the daily goal minutes, 5 to 60 in steps of 5.
class TargetDailySettingsPopupSceneHandler : public engine::ComponentT<TargetDailySettingsPopupSceneHandler> {
public:
    static constexpr int kItemCount = 12;
    static constexpr int kMinuteStep = 5;
    static constexpr std::string_view kIndexError =
        "The selectedMinuteIndex must be greater than the count of the textMinuteList is required.";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    engine::ui::VerticalSnapScroller* verticalScroller = nullptr;
    // Template of one item, with a text inside; kept outside the scroller's content.
    engine::GameObject* paneNumberChild = nullptr;
    int selectedMinuteIndex = 0;
    // Raised after saving (the builder closes the pop-up with it).
    engine::DesignEvent<> OnSaved;

    void Start() override;

    // Bound to the picker's focus: the picker reports the item it opens on, so saving at once keeps the goal.
    void SetMinute(int index);
    void Save();

private:
    engine::Routine FillAndOpenOnGoal();
};

} // namespace MainApplication::Settings
