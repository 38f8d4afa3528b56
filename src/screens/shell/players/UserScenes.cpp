/*
 * Builds the player list scene and the player editor scene in code, creating the widgets and
 * pointing the fields of the handler components at them. Registration ties a builder to each scene
 * name, and the builder fills the scene it is given. The list scene makes one inactive row as a
 * template for the recycling list and takes the column positions of titles and rows from the same
 * constants. The editor scene is laid out downwards with a running y, and ends in two measurement
 * panels that share one place, of which the unit buttons leave one active.
 */
#include "screens/shell/players/UserScenes.h"

#include "screens/shell/players/UserCreateButtonEvent.h"
#include "screens/shell/players/UserEditorHandler.h"
#include "screens/shell/players/UserListCellHandler.h"
#include "screens/shell/players/UserListHandler.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "services/kit/SceneText.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/BackButtonEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTheme.h"

#include <string>
#include <tuple>

namespace {

namespace ui = engine::ui;
using MainApplication::Users::UserEditorHandler;
using MainApplication::Users::UserListCellHandler;
using MainApplication::Users::UserListHandler;

// Over the home's drawer (10): the list opened from the drawer covers it, and the editor covers the list.
constexpr int kListSortingOrder = 20;
constexpr int kEditorSortingOrder = 21;
constexpr float kTitleSize = 72;
constexpr float kLineSize = 56;
// Used for the row, its cells and the list's row step, so the three change together.
constexpr float kRowHeight = 170;
constexpr engine::render::Color kCard{1, 1, 1, 1};
constexpr Kit::SceneText kText{"Users", kLineSize, ui::TextAnchor::MiddleLeft};

ui::Text& Cell(ui::UiParent row, std::string name, float x, float w) {
    auto& text =
        ui::MakeText(row, std::move(name), "", {x, 0, w, kRowHeight}, kLineSize, ui::TextAnchor::MiddleLeft);
    // The text takes no taps itself, so it cannot keep one from the row's tap area.
    text.SetRaycastTarget(false);
    return text;
}

// The row template: the toggle is the row's highlight, a clear tap area over the player's details chooses
// it, and the two buttons sit at the right end.
// The list's columns, shared by the titles and the rows: where each starts and how wide it is.
struct Column {
    float x = 0, w = 0;
};
// Each column must start at or after the end of the one before: 50 + 130 = 180 is where the name
// begins, and 180 + 380 = 560 leaves 10 before the age at 570. The last one ends at 920 + 400 =
// 1320, inside the row's tap area.
constexpr Column kNumberColumn{50, 130};
constexpr Column kNameColumn{180, 380};
constexpr Column kAgeColumn{570, 140};
constexpr Column kGenderColumn{720, 190};
constexpr Column kCommunityColumn{920, 400};

// Returns the cell component and not the row, because the list handler keeps the cell and takes
// the template object from it.
UserListCellHandler& BuildRowTemplate(ui::UiParent parent, const AppAssets& assets) {
    auto& rowRect = ui::MakeRect(parent, "UserListCell", {0, 0, 1808, kRowHeight});
    auto& row = rowRect.gameObject();
    auto& background = row.AddComponent<ui::Image>();
    background.SetColor(kCard);
    background.SetCornerRadius(ui::UiTheme::kCornerRadius);
    auto& toggle = row.AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(&background);
    auto& highlight = ui::MakeImage(row, "Highlight", {0, 0, 24, kRowHeight}, ui::UiTheme::kAccent);
    highlight.SetRaycastTarget(false);
    toggle.SetGraphic(&highlight);

    auto& cell = row.AddComponent<UserListCellHandler>();
    // The cell gets pointers into the assets object, which therefore has to outlive the scene.
    cell.playerConfigure = &assets.PlayerConfigure();
    cell.networkSourceRequester = &assets.NetworkSourceRequester();
    cell.tipConfigureDeletePlayer = assets.FindTip(DialogNames::kDeletePlayer);
    cell.exToggleSelection = &toggle;
    cell.textUID = &Cell(row, "Text_UID", kNumberColumn.x, kNumberColumn.w);
    cell.textName = &Cell(row, "Text_Name", kNameColumn.x, kNameColumn.w);
    cell.textAge = &Cell(row, "Text_Age", kAgeColumn.x, kAgeColumn.w);
    cell.textGender = &Cell(row, "Text_Gender", kGenderColumn.x, kGenderColumn.w);
    cell.textCommunity = &Cell(row, "Text_Community", kCommunityColumn.x, kCommunityColumn.w);
    // Covers the columns, which end at 1320, and stops at 1330, short of the first button at 1350.
    // A tap on a button therefore does not fall on this area as well.
    auto& tapArea = ui::MakeRect(row, "Tap_Selection", {0, 0, 1330, kRowHeight});
    cell.tapSelection = &ui::MakeClickable(tapArea);
    // The two buttons span 1350 to 1560 and 1580 to 1790, which keeps them inside the row's width
    // of 1808.
    cell.buttonModify = &kText.MakeButton(row, "Button_Modify", "KEY_EDIT", {1350, 20, 210, 130});
    cell.buttonDelete = &kText.MakeButton(row, "Button_Delete", "KEY_DELETE", {1580, 20, 210, 130});
    // Inactive, so that the template is not displayed as a row of its own.
    row.SetActive(false);
    return cell;
}

void BuildColumnTitles(ui::UiParent canvas) {
    // Same left edge and width as the list below, so a column offset means the same place in both:
    // the number column at 50 lies at 170 on the canvas for title and row. The titles end at 200 +
    // 80 = 280, just above the list at 290.
    auto& titles = ui::MakeRect(canvas, "ColumnTitles", {120, 200, 1808, 80});
    // The literals decay to const char* when the tuple types are deduced, so all entries have one
    // type, which a braced list in a range-for requires.
    for (const auto& [name, entry, column] :
         {std::tuple{"Text_NumberTitle", "KEY_NUMBER", kNumberColumn},
          std::tuple{"Text_NameTitle", "KEY_NAME", kNameColumn},
          std::tuple{"Text_AgeTitle", "KEY_AGE", kAgeColumn},
          std::tuple{"Text_GenderTitle", "KEY_GENDER", kGenderColumn},
          std::tuple{"Text_CommunityTitle", "KEY_COMMUNITY", kCommunityColumn}})
        kText.MakeText(titles, name, entry, {column.x, 0, column.w, 80}, 48).SetBold(true);
}

} // namespace

// The registered lambdas hold a reference to assets and run when a scene is built, so assets must
// stay alive as long as either scene can be opened.
void RegisterUserScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(SceneNames::kUserList,
                                    [&assets](engine::Scene& scene) { BuildUserListScene(scene, assets); });
    engine::SceneRegistry::Register(SceneNames::kUserEditor,
                                    [&assets](engine::Scene& scene) { BuildUserEditorScene(scene, assets); });
}

void BuildUserListScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kListSortingOrder);
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    auto& handler = canvas.gameObject().AddComponent<UserListHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    // The lambda refers to the handler directly, which works because the handler sits on the same
    // canvas that holds the button.
    kText.MakeButton(canvas, "Button_Back", "KEY_BACK", {60, 40, 300, 140}).onClick.Bind([&handler] {
        handler.OnButtonBackClicked();
    });
    kText.MakeText(canvas, "Text_Title", "KEY_USER_LIST_TITLE", {400, 50, 1000, 120}, kTitleSize)
        .SetBold(true);
    auto& create = canvas.gameObject().AddComponent<Common::ButtonEvents::UserCreateButtonEvent>();
    // Its right edge, 1420 + 508 = 1928, meets that of the list, 120 + 1808.
    kText.MakeButton(canvas, "Button_NewUser", "KEY_NEW_USER", {1420, 40, 508, 140}).onClick.Bind([&create] {
        create.OnButtonNewUserClicked();
    });
    BuildColumnTitles(canvas);
    // The spacing is added to the row height here because the template itself is only kRowHeight
    // tall.
    auto& list = ui::MakeRecyclingList(canvas, "Scroll_UserList", {120, 290, 1808, 1200},
                                       kRowHeight + ui::UiTheme::kSpacing);
    // RefreshList logs an error and fills nothing unless the list, its content and the cell are
    // all set, so leaving out one of them gives an empty screen.
    handler.rowList = &list;
    handler.userListContent = &list.scrollRect()->content()->gameObject();
    handler.exToggleGroup = &ui::MakeToggleGroup(canvas, "ToggleGroup_Users", {0, 0, 0, 0}, true);
    // The template hangs under a holder of its own, outside the list's content, so it does not
    // count among the rows.
    auto& templates = ui::MakeRect(canvas, "Templates", {0, 0, 0, 0});
    handler.userListCell = &BuildRowTemplate(templates, assets);
}

// The unit in use is a filled button; the other one is plain, to be chosen.
void ShowChosenUnit(ui::Button& chosen, ui::Button& other) {
    // Both buttons are painted on each call, so the earlier choice loses its fill. A button
    // without an image still gets its label colour.
    const auto paint = [](ui::Button& button, ui::Color fill, ui::Color ink) {
        if (auto* image = button.gameObject().GetComponent<ui::Image>()) image->SetColor(fill);
        Kit::SceneText::LabelOf(button).SetColor(ink);
    };
    paint(chosen, ui::UiTheme::kAccent, ui::UiTheme::kOnAccent);
    paint(other, ui::UiTheme::kTrack, ui::UiTheme::kText);
}

void BuildUserEditorScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kEditorSortingOrder);
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    auto& editor = canvas.gameObject().AddComponent<UserEditorHandler>();
    editor.playerConfigure = &assets.PlayerConfigure();
    editor.networkSourceRequester = &assets.NetworkSourceRequester();
    auto& back = canvas.gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    editor.backButtonEvent = &back;
    kText.MakeButton(canvas, "Button_Back", "KEY_BACK", {60, 40, 300, 130}).onClick.Bind([&back] {
        back.DismissCurrent();
    });
    editor.textLogoTitle = &ui::MakeText(canvas, "Text_LogoTitle", "", {400, 40, 1248, 130}, kTitleSize);
    editor.textLogoTitle->SetBold(true);

    constexpr float kLabelX = 120, kFieldX = 480, kFieldW = 900, kLine = 150, kUnitRoom = 240;
    // Top of the current line. Each y += kLine moves on and passes the new value, giving 220, 370
    // and 520 for the inputs, 670 for gender, 820 for birthday and 970 for the measurements.
    // Inserting a line shifts everything below it except the confirm button, whose position is
    // fixed.
    float y = 220;
    auto field = [&](const char* name, const char* entry, float top) {
        kText.MakeText(canvas, std::string("Text_") + name, entry, {kLabelX, top, 340, 120});
        return &ui::MakeInputField(canvas, std::string("Input_") + name, {kFieldX, top, kFieldW, 120});
    };
    editor.inputName = field("Name", "KEY_NAME", y);
    editor.inputCommunity = field("Community", "KEY_COMMUNITY", y += kLine);
    editor.inputBarcode = field("Barcode", "KEY_BARCODE", y += kLine);

    kText.MakeText(canvas, "Text_Gender", "KEY_GENDER", {kLabelX, y += kLine, 340, 120});
    auto& genders = ui::MakeToggleGroup(canvas, "ToggleGroup_Gender", {kFieldX, y, kFieldW, 120}, true);
    // Toggle positions are relative to the group: 0 to 400 and 450 to 850, within its width of
    // 900.
    editor._EXToggleMan = &ui::MakeToggle(genders, "Toggle_Man", "", {0, 0, 400, 120}, &genders);
    kText.Localize(Kit::SceneText::LabelOf(*editor._EXToggleMan), "KEY_MAN");
    editor._EXToggleWomen = &ui::MakeToggle(genders, "Toggle_Women", "", {450, 0, 400, 120}, &genders);
    kText.Localize(Kit::SceneText::LabelOf(*editor._EXToggleWomen), "KEY_WOMEN");

    kText.MakeText(canvas, "Text_Birthday", "KEY_BIRTHDAY", {kLabelX, y += kLine, 340, 120});
    auto dropdown = [&](ui::UiParent parent, const char* name, const char* unitEntry, ui::Box box) {
        auto& list = ui::MakeDropdown(parent, std::string("Dropdown_") + name, box);
        list.SetItemHeight(110);
        // An empty entry leaves the list without a unit text. The pointer is read here, so it must
        // not be null.
        if (*unitEntry)
            kText.MakeText(parent, std::string("Text_") + name + "Unit", unitEntry,
                           {box.x + box.w + 16, box.y, kUnitRoom - 32, box.h}, 48);
        return &list;
    };
    // Each list is followed by its unit, with room for the longest unit word ("Month").
    editor.dropdownYear = dropdown(canvas, "Year", "KEY_YEAR", {kFieldX, y, 300, 120});
    // The year list ends at 480 + 300 = 780, its unit takes 796 to 1004, and the month starts at
    // 780 + 240 = 1020. The day follows in the same way at 480 + 520 + 480 = 1480.
    editor.dropdownMonth = dropdown(canvas, "Month", "KEY_MONTH", {kFieldX + 300 + kUnitRoom, y, 220, 120});
    editor.dropdownDay = dropdown(canvas, "Day", "KEY_DAY", {kFieldX + 520 + 2 * kUnitRoom, y, 220, 120});

    y += kLine;
    editor.buttonMS = &kText.MakeButton(canvas, "Button_MS", "KEY_METRIC", {1560, y, 400, 120});
    editor.buttonIMP = &kText.MakeButton(canvas, "Button_IMP", "KEY_IMPERIAL", {1560, y + 140, 400, 120});
    // Both panels occupy the same box, so only one may be active at a time. They end at 120 + 1400
    // = 1520, clear of the unit buttons at 1560.
    auto& metric = ui::MakeRect(canvas, "Panel_Metric", {kLabelX, y, 1400, 280});
    auto& imperial = ui::MakeRect(canvas, "Panel_Imperial", {kLabelX, y, 1400, 280});
    kText.MakeText(metric, "Text_Height", "KEY_HEIGHT", {0, 0, 340, 120});
    // Children are placed relative to the panel, which itself starts at kLabelX. Subtracting it
    // gives 480 - 120 = 360, which lines up with the fields above at 480 on the canvas.
    editor.dropdownMSHight = dropdown(metric, "MSHight", "KEY_CENTIMETRES", {kFieldX - kLabelX, 0, 300, 120});
    kText.MakeText(metric, "Text_Weight", "KEY_WEIGHT", {0, 150, 340, 120});
    editor.dropdownMSWeight =
        dropdown(metric, "MSWeight", "KEY_KILOGRAMS", {kFieldX - kLabelX, 150, 300, 120});
    kText.MakeText(imperial, "Text_Height", "KEY_HEIGHT", {0, 0, 340, 120});
    editor.dropdownIMPHightFeet =
        dropdown(imperial, "IMPHightFeet", "KEY_FEET", {kFieldX - kLabelX, 0, 220, 120});
    editor.dropdownIMPHightInches = dropdown(imperial, "IMPHightInches", "KEY_INCHES",
                                             {kFieldX - kLabelX + 220 + kUnitRoom, 0, 220, 120});
    kText.MakeText(imperial, "Text_Weight", "KEY_WEIGHT", {0, 150, 340, 120});
    editor.dropdownIMPWeight =
        dropdown(imperial, "IMPWeight", "KEY_POUNDS", {kFieldX - kLabelX, 150, 300, 120});
    // The click lambdas run after this function has returned, so they copy plain pointers and do
    // not refer to its locals.
    auto* metricObject = &metric.gameObject();
    auto* imperialObject = &imperial.gameObject();
    ui::Button* ms = editor.buttonMS;
    ui::Button* imp = editor.buttonIMP;
    // Pressing a unit button swaps panels and colours only; no dropdown value is converted or
    // reset here.
    editor.buttonMS->onClick.Bind([metricObject, imperialObject, ms, imp] {
        metricObject->SetActive(true);
        imperialObject->SetActive(false);
        ShowChosenUnit(*ms, *imp);
    });
    editor.buttonIMP->onClick.Bind([metricObject, imperialObject, ms, imp] {
        metricObject->SetActive(false);
        imperialObject->SetActive(true);
        ShowChosenUnit(*imp, *ms);
    });
    // The opening state has to agree with what a press on the metric button produces: that button
    // filled and the imperial panel hidden.
    ShowChosenUnit(*ms, *imp);
    imperialObject->SetActive(false);

    // Centred on the same line as the title: 724 + 300 and 400 + 624 are both 1024. Its top at
    // 1340 leaves 90 below the panels, which end at 970 + 280 = 1250.
    editor.buttonConfirm = &kText.MakeButton(canvas, "Button_Confirm", "KEY_CONFIRM", {724, 1340, 600, 160});
}
