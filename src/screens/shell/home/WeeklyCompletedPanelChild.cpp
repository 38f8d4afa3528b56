/*
 * Writes the values of one day cell into its labels and images; an unassigned part is skipped
 * without an error. SetMark also recolours the panel, so a colour given to SetPanelColor lasts
 * only until the next SetMark.
 */
#include "screens/shell/home/WeeklyCompletedPanelChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MainApplication::MainMenu::V2 {

void WeeklyCompletedPanelChild::SetMonth(int month) {
    if (textMonth) textMonth->SetText(std::to_string(month));
}

void WeeklyCompletedPanelChild::SetDay(int day) {
    if (textDay) textDay->SetText(std::to_string(day));
}

void WeeklyCompletedPanelChild::SetTextDayOfWeek(const std::string& text) {
    if (textDaysOfWeek) textDaysOfWeek->SetText(text);
}

void WeeklyCompletedPanelChild::SetPanelColor(std::string_view htmlColor) {
    const auto color = engine::render::HtmlColor::Parse(htmlColor);
    if (!color) {
        engine::Log::Error("WeeklyCompletedPanelChild: 無法解析顏色 " + std::string(htmlColor));
        return;
    }
    if (imagePanel) imagePanel->SetColor(*color);
}

void WeeklyCompletedPanelChild::SetMark(bool isCompleted) {
    if (imageMark) imageMark->gameObject().SetActive(isCompleted);
    SetPanelColor(isCompleted ? kCompletedColor : kOpenColor);
}

// Has to be called with false as well: that is what takes the frame and the bold text off a cell
// that is reused for another day.
void WeeklyCompletedPanelChild::SetToday(bool isToday) {
    if (imageToday) imageToday->gameObject().SetActive(isToday);
    for (engine::ui::Text* text : {textDaysOfWeek.get(), textMonth.get(), textDay.get()})
        if (text) text->SetBold(isToday);
}

} // namespace MainApplication::MainMenu::V2
