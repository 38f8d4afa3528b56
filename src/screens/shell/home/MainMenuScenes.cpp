/*
 * Builds the home screen and its side drawer in code and registers a builder for each under its
 * scene name. When either scene is built, the home.form setting picks the live or the legacy
 * builder. The live builders put the logic components on the canvas object first, then make the
 * widgets, store pointers to them in the components' fields and bind the clicks to component
 * methods. Nothing but constants is kept here, so what a builder makes is reachable only through
 * the scene and those fields. The bound lambdas hold references to components, which therefore
 * have to live as long as the buttons.
 */
#include "screens/shell/home/MainMenuScenes.h"

#include "framework/widgets/CircleFillHandler.h"
#include "screens/shell/buttons/ExitApplicationButtonEvent.h"
#include "screens/shell/buttons/TrainingRecordButtonEvent.h"
#include "screens/shell/home/DrawerAccountButtons.h"
#include "screens/shell/home/HomeHeader.h"
#include "screens/shell/home/MainMenuDrawerHandler.h"
#include "screens/shell/home/MainMenuHandler.h"
#include "screens/shell/home/V1/LegacyMainMenuScenes.h"
#include "screens/shell/home/WeeklyCompletedPanelChild.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "core/SmartString.h"
#include "screens/shell/players/UserCreateButtonEvent.h"
#include "screens/shell/welcome/SignInButtonEvent.h"
#include "screens/shell/welcome/SignOutButtonEvent.h"
#include "screens/training/RecommendedTrainingListBuilder.h"
#include "screens/training/RecommendedTrainingListController.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/ChangeSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/render/HtmlColor.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>

namespace {

namespace ui = engine::ui;
using MainApplication::MainMenu::V2::DrawerAccountButtons;
using MainApplication::MainMenu::V2::MainMenuDrawerHandler;
using MainApplication::MainMenu::V2::MainMenuHandler;
using MainApplication::MainMenu::V2::WeeklyCompletedPanelChild;

constexpr int kRecommendedTiles = 4;
constexpr engine::render::Color kCard{1, 1, 1, 1};
constexpr engine::render::Color kRingTrack{0.86f, 0.87f, 0.89f, 1};
constexpr engine::render::Color kWeeklyRing{0.98f, 0.69f, 0.23f, 1};
constexpr engine::render::Color kDailyRing{0.18f, 0.62f, 0.31f, 1};
// White reads on it; close to the completed cell's orange.
constexpr engine::render::Color kMarkColor{0.47f, 0.31f, 0.04f, 1};
constexpr float kHeadlineSize = 80;
constexpr float kLineSize = 56;
constexpr float kSmallSize = 48;
// Shares the header's string table, but sets this screen's own line size and left alignment.
constexpr Kit::SceneText kText{HomeHeader::kText.table(), kLineSize, ui::TextAnchor::MiddleLeft};

// Non-owning pointers to the widgets of one goal, returned so that BuildGoals can copy them into
// the handler's fields. The value and the ring are always set by BuildGoal; the unit can stay
// null.
struct Goal {
    ui::Text* value = nullptr;
    engine::LocalizeStringEvent* unit = nullptr;
    KORVANTIS_UIPackage::CircleFillHandler* ring = nullptr;
};

// A ring with the goal's number in its middle and a label with the unit beside it.
Goal BuildGoal(ui::UiParent panel, const char* name, const char* labelEntry, const char* unitEntry,
               ui::Box box, engine::render::Color ringColor) {
    auto& area = ui::MakeRect(panel, name, box);
    // The ring is a square as high as the box, and the texts share what is left beside it. For a
    // box of 650 by 280 the ring spans 0 to 280, the label starts at 304 with a width of 346 and
    // the unit at 310 with a width of 340, so both end at 650. A box has to be more than 30 wider
    // than it is high, or the unit gets no width.
    const ui::Box ring{0, 0, box.h, box.h};
    auto& fill = Kit::SceneShapes::Ring(area, ring, 36, kRingTrack, ringColor, kCard);
    Goal goal;
    // The fill handler sits on the same object as the image it drives, so the one pointer kept in
    // the goal reaches both.
    goal.ring = &fill.gameObject().AddComponent<KORVANTIS_UIPackage::CircleFillHandler>();
    goal.ring->circleFillImage = &fill;
    goal.value = &ui::MakeText(area, "Text_Value", "-", ring, kHeadlineSize);
    goal.value->SetBold(true);
    kText.MakeText(area, "Text_Label", labelEntry, {box.h + 24, 16, box.w - box.h - 24, 134}, kSmallSize + 4);
    // The localizing component is looked up on the finished text. The lookup can give null, so the
    // unit is checked here, and code that later uses the pointer has to allow for null too.
    goal.unit =
        kText.MakeText(area, "Text_Unit", unitEntry, {box.h + 30, 160, box.w - box.h - 30, 70}, kSmallSize)
            .gameObject()
            .GetComponent<engine::LocalizeStringEvent>();
    // Until the goal is read the unit reads as for an unknown number.
    if (goal.unit) goal.unit->SetSmartValue("-");
    return goal;
}

// The cell's colour (fixed by state) frames a light plate: no text colour reads well enough on the open
// cell's grey, so the texts sit on the plate, in the plate's text colour.
WeeklyCompletedPanelChild& BuildDayCell(ui::UiParent strip, int index, ui::Box box) {
    // The today frame is a solid panel 10 units larger on each side than the cell, so just its rim
    // shows round the day panel made after it. A cell of 250 by 230 gets a frame of 270 by 250.
    // The rim has to stay narrower than the gap between cells, about 29.7 units, or it would reach
    // under the neighbour.
    constexpr float kTodayFrame = 10;
    auto& today = ui::MakePanel(
        strip, "Image_Today_" + std::to_string(index),
        ui::Box{box.x - kTodayFrame, box.y - kTodayFrame, box.w + 2 * kTodayFrame, box.h + 2 * kTodayFrame},
        ui::UiTheme::kAccent);
    // Adding the frame's width to the radius keeps its rounded corners concentric with the cell's,
    // so the rim is equally thick round the bend.
    today.SetCornerRadius(ui::UiTheme::kCornerRadius + kTodayFrame);
    today.SetRaycastTarget(false);
    today.gameObject().SetActive(false);
    // The cell starts in the open state's colour. The parsed result is dereferenced at once, so
    // kOpenColor has to remain a colour that Parse accepts.
    auto& panel = ui::MakePanel(strip, "Day_" + std::to_string(index), box,
                                *engine::render::HtmlColor::Parse(WeeklyCompletedPanelChild::kOpenColor));
    panel.SetCornerRadius(ui::UiTheme::kCornerRadius);
    panel.SetRaycastTarget(false);
    auto& cell = panel.gameObject().AddComponent<WeeklyCompletedPanelChild>();
    cell.imagePanel = &panel;
    cell.imageToday = &today;
    constexpr float kFrame = 14;
    // Inner width of the plate, from which the date line is divided. A cell 250 wide gives 222;
    // less 28 for the slash, that leaves 97 for the month and 97 for the day. The month is aligned
    // right and the day left, so both hug the slash whether they have one digit or two.
    const float w = box.w - 2 * kFrame;
    auto& plate = ui::MakePanel(panel, "Image_Plate", ui::Box{kFrame, kFrame, w, box.h - 2 * kFrame}, kCard);
    plate.SetRaycastTarget(false);
    constexpr float kSlashWidth = 28;
    const float side = (w - kSlashWidth) / 2;
    cell.textDaysOfWeek = &ui::MakeText(plate, "Text_DaysOfWeek", "-", {0, 4, w, 60}, kSmallSize);
    cell.textMonth =
        &ui::MakeText(plate, "Text_Month", "-", {0, 64, side, 60}, kSmallSize, ui::TextAnchor::MiddleRight);
    ui::MakeText(plate, "Text_Slash", "/", {side, 64, kSlashWidth, 60}, kSmallSize);
    cell.textDay = &ui::MakeText(plate, "Text_Day", "-", {side + kSlashWidth, 64, side, 60}, kSmallSize,
                                 ui::TextAnchor::MiddleLeft);
    // Centred near the plate's lower edge: in a cell 230 high the plate is 202 high and the mark
    // runs from 136 to 196, clear of the date line that ends at 124.
    auto& mark = Kit::SceneShapes::Disc(plate, "Image_Mark", {w / 2 - 30, box.h - 2 * kFrame - 66, 60, 60},
                                        kMarkColor);
    cell.imageMark = &mark;
    ui::MakeText(mark, "Text_Mark", "\u2713", {0, 0, 60, 60}, kSmallSize).SetColor(ui::UiTheme::kOnAccent);
    // The tick is a child of the disc, so switching the disc's object on or off shows or hides
    // both. It starts hidden, like the today frame.
    mark.gameObject().SetActive(false);
    return cell;
}

// The live handler gets the two header texts but not the drawer button, whose click is bound here.
// The legacy home hands the button itself to its handler instead.
void BuildHeader(ui::UiParent canvas, MainMenuHandler& handler) {
    const auto header = HomeHeader::Build(canvas);
    header.buttonDrawer->onClick.Bind([&handler] { handler.OnButtonDrawerClicked(); });
    handler.textUserInformation = header.textUserInformation;
    handler.textVersionDetail = header.textVersionDetail;
}

// The text starts empty and names no string entry, so nothing shows until an entry or a value is
// set through the event kept in the handler.
void BuildGreeting(ui::UiParent canvas, MainMenuHandler& handler) {
    auto& text = ui::MakeText(canvas, "Text_AIComment", "", {60, 180, 1928, 150}, kLineSize,
                              ui::TextAnchor::MiddleLeft);
    auto& localized = Kit::SceneText::Bind(text);
    Kit::SceneText::MakeSmart(localized);
    handler.localizeStringAIComment = &localized;
}

void BuildGoals(ui::UiParent canvas, MainMenuHandler& handler) {
    auto& panel = ui::MakePanel(canvas, "GoalPanel", ui::Box{60, 350, 1928, 340}, kCard);
    panel.SetCornerRadius(ui::UiTheme::kCornerRadius);
    // The two goals and the level column lie side by side in the panel: 40 to 690, 720 to 1370 and
    // 1400 to 1880. Widening one means moving those to its right.
    const auto weekly =
        BuildGoal(panel, "WeeklyDays", "KEY_WEEKLY_GOAL", "KEY_DAYS_UNIT", {40, 30, 650, 280}, kWeeklyRing);
    handler.textWeeklyDays = weekly.value;
    handler.localizeWeeklyDaysUnit = weekly.unit;
    handler.circleFillWeeklyDays = weekly.ring;
    const auto daily = BuildGoal(panel, "DailyMinutes", "KEY_DAILY_GOAL", "KEY_MINUTES_UNIT",
                                 {720, 30, 650, 280}, kDailyRing);
    handler.textDailyTimes = daily.value;
    handler.localizeDailyMinutesUnit = daily.unit;
    handler.circleFillDailyMinutes = daily.ring;
    // "Level 1" is literal text, not an entry of the string table, and stands until the handler's
    // text is changed.
    handler.textTrainingLevel =
        &ui::MakeText(panel, "Text_TrainingLevel", "Level 1", {1400, 30, 480, 110}, kHeadlineSize);
    handler.textTrainingLevel->SetBold(true);
    auto& myClass = kText.MakeButton(panel, "Button_MyClass", "KEY_MY_CLASS", {1400, 170, 480, 140});
    myClass.onClick.Bind([&handler] { handler.OnButtonMyClassClicked(); });
}

void BuildWeeklyStrip(ui::UiParent canvas, MainMenuHandler& handler) {
    kText.MakeText(canvas, "Text_WeeklyTitle", "KEY_WEEKLY_COMPLETED", {60, 710, 900, 70}, kLineSize)
        .SetBold(true);
    auto& strip = ui::MakeRect(canvas, "WeeklyCompletedPanel", {60, 790, 1928, 230});
    constexpr float kCellWidth = 250;
    // Spreads seven cells over the strip's full 1928 units: 1928 less 1750 leaves 178, or about
    // 29.7 for each of six gaps. The last cell starts at 1678 and ends at 1928. The 1928 here has
    // to match the strip's width above.
    constexpr float kGap = (1928 - 7 * kCellWidth) / 6;
    // The cells are appended from left to right, so the position in the handler's list is also the
    // position on screen. The list is not cleared first; the builder counts on a fresh handler.
    for (int i = 0; i < 7; ++i)
        handler.weeklyCompletedPanelChildren.push_back(
            &BuildDayCell(strip, i, {static_cast<float>(i) * (kCellWidth + kGap), 0, kCellWidth, 230}));
}

constexpr float kDrawerWidth = 1180;
constexpr float kLeftColumn = 40;
constexpr float kRightColumn = 620;

// Two columns of large buttons, a row every 190 units below the title.
ui::Button& BuildDrawerButton(ui::UiParent menu, const char* name, const char* entry, float x, int row,
                              std::function<void()> action) {
    // Row 0 lies at 180 and row 4 at 940, ending at 1090, above the close button at 1300. With a
    // width of 520 the columns span 40 to 560 and 620 to 1140, which leaves 40 units at either
    // edge of the drawer.
    auto& button = kText.MakeButton(menu, name, entry, {x, 180 + 190 * static_cast<float>(row), 520, 150});
    button.onClick.Bind(std::move(action));
    return button;
}

// The introduction pages and the AD8 screening take the home's place, as from the older home's drawer;
// their back buttons start the home again.
void BuildReadingButtons(ui::UiParent menu, ChangeSceneManager& opener) {
    // The inner lambda outlives this call, so it copies the scene name's pointer; the opener is a
    // component and is held by reference. The names have to be constants that last, not temporary
    // strings.
    const auto page = [&opener](const char* sceneName) {
        return [&opener, sceneName] { opener.OpenSingle(sceneName); };
    };
    // These take rows 0 to 2 of the right column and the exit button takes row 3, so a further
    // page needs the exit button moved down.
    BuildDrawerButton(menu, "Button_Introduction", "KEY_INTRODUCTION", kRightColumn, 0,
                      page(SceneNames::kIntroduction));
    BuildDrawerButton(menu, "Button_AD8ScreeningScale", "KEY_AD8_SCREENING", kRightColumn, 1,
                      page(SceneNames::kAD8ScreeningScale));
    BuildDrawerButton(menu, "Button_OTIntroduction", "KEY_OT_INTRODUCTION", kRightColumn, 2,
                      page(SceneNames::kOTIntroduction));
}

} // namespace

// The match is exact: "legacy" gives the legacy home, while "Legacy" is logged as unknown and
// gives the live one. An empty setting counts as the default and is not logged.
bool IsLegacyHomeForm() {
    const auto form = engine::Settings::GetString(kHomeFormSetting);
    if (form == "legacy") return true;
    if (!form.empty() && form != "live")
        engine::Log::Error("home.form \"" + form + "\" is unknown; the live home is shown");
    return false;
}

// Both lambdas keep a reference to the assets, so the caller's object has to outlive every later
// build of these scenes.
void RegisterMainMenuScenes(const AppAssets& assets) {
    // The form is read each time the scene is built, so the setting holds for every return to the home.
    engine::SceneRegistry::Register(SceneNames::kMainMenu, [&assets](engine::Scene& scene) {
        if (IsLegacyHomeForm())
            BuildLegacyMainMenuScene(scene, assets);
        else
            BuildMainMenuScene(scene, assets);
    });
    engine::SceneRegistry::Register(SceneNames::kMainMenuDrawer, [&assets](engine::Scene& scene) {
        if (IsLegacyHomeForm())
            BuildLegacyMainMenuDrawerScene(scene, assets);
        else
            BuildMainMenuDrawerScene(scene, assets);
    });
}

void BuildMainMenuScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    // The handler comes before the widgets because the helpers below fill its fields and bind
    // clicks to it.
    auto& handler = canvas.gameObject().AddComponent<MainMenuHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.networkSourceRequester = &assets.NetworkSourceRequester();
    handler.tipConfigureIsSyncAccount = assets.FindTip(DialogNames::kSyncAccount);
    // The outcome of the sign-in decides the welcome screen: success starts the routine that
    // closes it, failure the one that opens it. Both run as routines of the handler itself.
    handler.OnPlayerSignInSucceeded.Bind([&handler] { handler.StartRoutine(handler.CloseWelcomeScreen()); });
    handler.OnPlayerSignInFailed.Bind([&handler] { handler.StartRoutine(handler.OpenWelcomeScreen()); });
    // The blocks are stacked by fixed boxes: greeting 180 to 330, goals 350 to 690, weekly title
    // and strip 710 to 1020, recommended title and list 1040 to 1510. Nothing reflows, so a taller
    // block means moving all those below it.
    BuildHeader(canvas, handler);
    BuildGreeting(canvas, handler);
    BuildGoals(canvas, handler);
    BuildWeeklyStrip(canvas, handler);
    kText.MakeText(canvas, "Text_RecommendedTitle", "KEY_RECOMMENDED", {60, 1040, 900, 70}, kLineSize)
        .SetBold(true);
    handler.RTLC = &Common::Utility::RecommendedTrainingListBuilder::Build(
        canvas, assets, {60, 1120, 1928, 390}, kRecommendedTiles);
}

void BuildMainMenuDrawerScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", 10);
    // Closed, the drawer lies over the home and must leave it its taps; open, its overlay takes them.
    canvas.SetPassesTapsThrough(true);
    auto& drawer = canvas.gameObject().AddComponent<MainMenuDrawerHandler>();
    auto& menu = ui::MakeSlideMenu(canvas, "SideMenu", kDrawerWidth);
    drawer.sideMenu = &menu;

    // The button components share the canvas object with the drawer and get their assets before
    // any button is bound to them.
    auto& exit = canvas.gameObject().AddComponent<Common::ButtonEvents::ExitApplicationButtonEvent>();
    exit.exitAppTipConfigure = assets.FindTip(DialogNames::kExitApp);
    auto& record = canvas.gameObject().AddComponent<Common::ButtonEvents::TrainingRecordButtonEvent>();
    record.playerConfigure = &assets.PlayerConfigure();
    record.URIList = &assets.URIList();
    record.networkErrorTipConfig = assets.FindTip(DialogNames::kNetworkError);
    record.signInFirstTipConfig = assets.FindTip(DialogNames::kSignInFirst);
    record.noServerTipConfig = assets.FindTip(DialogNames::kNoServer);
    record.pagesOffTipConfig = assets.FindTip(DialogNames::kPagesOff);
    auto& signIn = canvas.gameObject().AddComponent<Common::ButtonEvents::SignInButtonEvent>();
    signIn.networkSourceRequester = &assets.NetworkSourceRequester();
    signIn.tipConfigureNoServer = assets.FindTip(DialogNames::kNoServer);
    signIn.tipConfigurePagesOff = assets.FindTip(DialogNames::kPagesOff);
    auto& signOut = canvas.gameObject().AddComponent<Common::ButtonEvents::SignOutButtonEvent>();
    signOut.networkSourceRequester = &assets.NetworkSourceRequester();
    auto& create = canvas.gameObject().AddComponent<Common::ButtonEvents::UserCreateButtonEvent>();
    auto& opener = canvas.gameObject().AddComponent<ChangeSceneManager>();
    auto& account = canvas.gameObject().AddComponent<DrawerAccountButtons>();
    account.playerConfigure = &assets.PlayerConfigure();

    kText.MakeText(menu, "Text_DrawerTitle", "KEY_MENU", {40, 40, 1100, 100}, kHeadlineSize).SetBold(true);
    // Left: the people and the account; right: the pages to read and leaving the app. "Players" and
    // "Sign in" share a place: one of them shows.
    account.buttonPlayers = &BuildDrawerButton(menu, "Button_Players", "KEY_PLAYER_LIST", kLeftColumn, 0,
                                               [&account] { account.OnButtonPlayersClicked(); });
    // The drawer closes before the sign-in starts, so it does not stay open over what follows.
    // Capturing by reference is sound here because drawer and signIn are themselves references to
    // components; a plain local captured this way would dangle once the builder returns.
    account.buttonSignIn = &BuildDrawerButton(menu, "Button_SignIn", "KEY_SIGN_IN", kLeftColumn, 0, [&] {
        drawer.Close();
        signIn.OnButtonSignInClicked();
    });
    BuildDrawerButton(menu, "Button_TrainingRecord", "KEY_TRAINING_RECORD", kLeftColumn, 1,
                      [&record] { record.OnButtonTrainingRecordClicked(); });
    // The settings open on top and leave the home and this drawer loaded, so the drawer has to be
    // closed by hand. The reading pages replace the scene and need no such step.
    BuildDrawerButton(menu, "Button_Settings", "KEY_SETTINGS", kLeftColumn, 2, [&opener, &drawer] {
        drawer.Close();
        opener.OpenAdditiveWithOutProgressing(SceneNames::kSystemSettings);
    });
    account.buttonNewPlayer =
        &BuildDrawerButton(menu, "Button_NewPlayer", "KEY_NEW_PLAYER", kLeftColumn, 3, [&create, &drawer] {
            drawer.Close();
            create.OnButtonNewUserClicked();
        });
    account.buttonSignOut = &BuildDrawerButton(menu, "Button_SignOut", "KEY_SIGN_OUT", kLeftColumn, 4,
                                               [&signOut] { signOut.OnButtonSignOutClicked(); });
    BuildReadingButtons(menu, opener);
    BuildDrawerButton(menu, "Button_ExitApplication", "KEY_EXIT_APP", kRightColumn, 3,
                      [&exit] { exit.OnButtonExitApplicationClicked(); });
    kText.MakeButton(menu, "Button_CloseDrawer", "KEY_CLOSE_MENU", {40, 1300, 1100, 140})
        .onClick.Bind([&drawer] { drawer.Close(); });
}
