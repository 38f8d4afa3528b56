#pragma once

#include "engine/core/ComponentT.h"

#include <string>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace MainApplication::MainMenu::V2 {

// One day cell of the home's weekly strip: month, day, weekday letter and a completion mark.
class WeeklyCompletedPanelChild : public engine::ComponentT<WeeklyCompletedPanelChild> {
public:
    static constexpr std::string_view kCompletedColor = "#FBB03B";
    static constexpr std::string_view kOpenColor = "#7E7E7E";

    engine::ui::Image* imagePanel = nullptr;
    engine::ui::Image* imageMark = nullptr;
    engine::ui::Text* textMonth = nullptr;
    engine::ui::Text* textDay = nullptr;
    engine::ui::Text* textDaysOfWeek = nullptr;

    void SetMonth(int month);
    void SetDay(int day);
    void SetTextDayOfWeek(const std::string& text);
    // An HTML colour text; one that does not parse leaves the colour as it is.
    void SetPanelColor(std::string_view htmlColor);
    void SetMark(bool isCompleted);

    void RemapReferences(const engine::ReferenceMap& map) override;
};

} // namespace MainApplication::MainMenu::V2
