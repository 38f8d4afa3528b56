#pragma once

#include "core/DailyTrainingDataJsonObject.h"

#include "engine/core/ComponentT.h"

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
    engine::ui::Image* imageCompleted = nullptr;
    engine::ui::Image* imageIncomplete = nullptr;
    engine::ui::Text* textGameName = nullptr;
    SmartString* smartStringTime = nullptr;
    SmartString* smartStringDifficulty = nullptr;
    engine::ui::Button* buttonGameIntro = nullptr;

    void SetDateForDisplay(const DailyTrainingDataJsonObject::Element& element);

    void RemapReferences(const engine::ReferenceMap& map) override;
};

} // namespace Common
