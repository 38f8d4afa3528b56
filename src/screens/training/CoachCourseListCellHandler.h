#pragma once

#include "core/CoachCourseListJsonObject.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

class SmartString;

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace Common {

// One course item in the coach's list: done or open mark, the game's localized name, its minutes and
// difficulty, and a button that opens the game's guide over the list.
class CoachCourseListCellHandler : public engine::ComponentT<CoachCourseListCellHandler> {
public:
    static constexpr const char* kGameNameEntry = "KEY_GAME_NAME";

    engine::Ref<engine::ui::Image> imageCompleted;
    engine::Ref<engine::ui::Image> imageIncomplete;
    engine::Ref<engine::LocalizeStringEvent> textGameName;
    engine::Ref<SmartString> smartStringTime;
    engine::Ref<SmartString> smartStringDifficulty;
    engine::Ref<engine::ui::Button> buttonGameIntro;

    [[nodiscard]] const std::shared_ptr<CoachCourseListJsonObject::Data>& courseData() const { return courseData_; }

    void SetDateForDisplay(std::shared_ptr<CoachCourseListJsonObject::Data> data);
    // Opens trainingType + "_guide" over the list.
    void OnButtonGameIntroClicked();

    // The button is bound here, not at design time, so that each copy answers for itself.
    void OnEnable() override;

private:
    std::shared_ptr<CoachCourseListJsonObject::Data> courseData_;
};

} // namespace Common
