/*
 * Lays out the home's header bar under the given canvas and returns pointers to the three parts a
 * caller fills or wires later; the accent panel itself is not returned.
 */
#include "screens/shell/home/HomeHeader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;

namespace {

constexpr float kHeadlineSize = 80;
constexpr float kSmallSize = 48;

} // namespace

HomeHeader HomeHeader::Build(ui::UiParent canvas) {
    HomeHeader header;
    // The panel and the parts are siblings under the canvas, so the boxes share its coordinates:
    // the parts span 20 to 140 in height, inside the bar's 160.
    ui::MakePanel(canvas, "Header", ui::Box{0, 0, 2048, 160}, ui::UiTheme::kAccent);
    header.buttonDrawer = &kText.MakeButton(canvas, "Button_Drawer", "KEY_MENU", {30, 20, 260, 120});
    header.textUserInformation = &ui::MakeText(canvas, "Text_UserInformation", "", {330, 20, 1100, 120},
                                               kHeadlineSize, ui::TextAnchor::MiddleLeft);
    header.textUserInformation->SetColor(ui::UiTheme::kOnAccent);
    header.textUserInformation->SetBold(true);
    header.textVersionDetail = &ui::MakeText(canvas, "Text_VersionDetail", "", {1460, 20, 560, 120},
                                             kSmallSize, ui::TextAnchor::MiddleRight);
    header.textVersionDetail->SetColor(ui::UiTheme::kOnAccent);
    return header;
}
