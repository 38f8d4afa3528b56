#pragma once

#include "core/DailyTrainingDataJsonObject.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

class SmartString;

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Common {

// One companion app's course of today: done mark for this app's own cell, open mark for every other,
// and the app's name.
class CoachExtraApplicationCellHandler : public engine::ComponentT<CoachExtraApplicationCellHandler> {
public:
    engine::Ref<engine::ui::Image> imageCompleted;
    engine::Ref<engine::ui::Image> imageIncomplete;
    engine::Ref<engine::ui::Text> textGameName;
    engine::Ref<SmartString> smartStringTime;
    engine::Ref<SmartString> smartStringDifficulty;
    engine::Ref<engine::ui::Button> buttonGameIntro;

    void SetDateForDisplay(const DailyTrainingDataJsonObject::Element& element);
};

} // namespace Common
