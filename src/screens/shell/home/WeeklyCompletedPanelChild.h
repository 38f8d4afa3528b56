#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace MainApplication::MainMenu::V2 {

// One day cell of the home's weekly strip: month, day, weekday letter, a completion mark, and a frame
// around the cell of today.
class WeeklyCompletedPanelChild : public engine::ComponentT<WeeklyCompletedPanelChild> {
public:
    static constexpr std::string_view kCompletedColor = "#FBB03B";
    static constexpr std::string_view kOpenColor = "#7E7E7E";

    engine::Ref<engine::ui::Image> imagePanel;
    engine::Ref<engine::ui::Image> imageMark;
    engine::Ref<engine::ui::Text> textMonth;
    engine::Ref<engine::ui::Text> textDay;
    engine::Ref<engine::ui::Text> textDaysOfWeek;
    engine::Ref<engine::ui::Image> imageToday;

    void SetMonth(int month);
    void SetDay(int day);
    void SetTextDayOfWeek(const std::string& text);
    // An HTML colour text; one that does not parse leaves the colour as it is.
    void SetPanelColor(std::string_view htmlColor);
    void SetMark(bool isCompleted);
    // Today's cell is framed and its date is bold, so the strip shows where the week stands.
    void SetToday(bool isToday);
};

} // namespace MainApplication::MainMenu::V2
