/*
 * Builds the coach's four screens in code and registers a builder for each under its handler's
 * scene name. A builder puts the handler on a root object, then makes the controls and stores
 * pointers to them in the handler, which drives them from then on. The three visible screens share
 * one page layout with a title, and the two list screens also share the cell marks and the hidden
 * template holder. The runner scene has no controls, only the component and the assets it works
 * with.
 */
#include "screens/training/CoachScenes.h"

#include "core/DialogNames.h"
#include "core/SmartString.h"
#include "screens/training/CoachCourseCountdownHandler.h"
#include "screens/training/CoachCourseListCellHandler.h"
#include "screens/training/CoachCourseListHandler.h"
#include "screens/training/CoachExtraApplicationCellHandler.h"
#include "screens/training/CoachExtraApplicationHandler.h"
#include "screens/training/CoachHandler.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"

#include "services/scenes/AppAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/UiBuilder.h"

#include <tuple>
#include <utility>

namespace ui = engine::ui;

namespace {

constexpr Kit::SceneText kText{"Coach"};
// Over the home screen and the game scenes, under the dialogs (100) and the progress bar (200).
constexpr int kCoachSortingOrder = 60;
// The parts of a cell are centred in this height by their own numbers, for example a text at y 30
// with height 120 leaves 30 below. Changing the height means changing those boxes too.
constexpr float kCellHeight = 180;
// Placed at x 124, the list leaves the same 124 on the right of the 2048 wide title: 124 + 1800 +
// 124 = 2048.
constexpr float kListWidth = 1800;
constexpr ui::Color kOpenMark{0.78f, 0.78f, 0.80f, 1};

// The page every coach screen sits on: a full-screen panel with a title.
ui::Image& MakePage(engine::Scene& scene, const char* titleEntry) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kCoachSortingOrder);
    auto& page = ui::MakePanel(canvas, "Panel", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    kText.MakeText(page, "Text_Title", titleEntry, {0, 60, 2048, 120}, ui::UiTheme::kTitleTextSize)
        .SetBold(true);
    return page;
}

// The done and open marks of a cell; exactly one shows.
std::pair<ui::Image*, ui::Image*> MakeMarks(ui::UiParent cell) {
    // Both marks are centred on (90, 90), from 40 + 100 / 2 and 50 + 80 / 2, so switching from one
    // to the other does not shift the column.
    auto& done = ui::MakeImage(cell, "Image_Completed", {40, 40, 100, 100}, {1, 1, 1, 1}, "icon_check");
    auto& open = ui::MakeImage(cell, "Image_Incomplete", {50, 50, 80, 80}, kOpenMark, "ui_circle");
    return {&done, &open};
}

// Cells are copied from a template kept under an inactive holder, outside the list.
engine::GameObject& MakeTemplateHolder(ui::UiParent parent) {
    // The holder is switched off before it is returned, so the template cell is built under a
    // parent that is already inactive. Its parent is the page and not the list's content, which
    // keeps the template from taking a row of its own.
    auto& holder = ui::MakeRect(parent, "Templates", {0, 0, kListWidth, kCellHeight}).gameObject();
    holder.SetActive(false);
    return holder;
}

// The template row of the course list. Its columns run left to right inside the 1800 width: marks
// up to 140, name 180 to 860, minutes 880 to 1200, difficulty 1200 to 1500 and the intro button
// 1520 to 1770. A wider column has to take its room from a neighbour.
Common::CoachCourseListCellHandler& MakeCourseCell(engine::GameObject& holder) {
    auto& cell = ui::MakePanel(holder, "Cell", ui::Box{0, 0, kListWidth, kCellHeight}, {1, 1, 1, 1});
    cell.SetCornerRadius(ui::UiTheme::kCornerRadius);
    auto& handler = cell.gameObject().AddComponent<Common::CoachCourseListCellHandler>();
    // The pair is unpacked by position, completed first. Both halves have the same type, so a
    // swapped order would still compile and show the opposite state.
    std::tie(handler.imageCompleted, handler.imageIncomplete) = MakeMarks(cell);
    auto& name = ui::MakeText(cell, "Text_GameName", "", {180, 30, 680, 120}, ui::UiTheme::kButtonTextSize,
                              ui::TextAnchor::MiddleLeft);
    name.SetBold(true);
    handler.textGameName = &Kit::SceneText::Bind(name);
    handler.smartStringTime =
        &kText.MakeSmartText(cell, "Text_Time", "KEY_COURSE_MINUTES", {880, 30, 320, 120});
    handler.smartStringDifficulty =
        &kText.MakeSmartText(cell, "Text_Difficulty", "KEY_COURSE_DIFFICULTY", {1200, 30, 300, 120});
    handler.buttonGameIntro =
        &kText.MakeButton(cell, "Button_GameIntro", "KEY_GAME_INTRO", {1520, 25, 250, 130});
    return handler;
}

// The template row of the companion list. It has no minutes, difficulty or button, so the name
// takes the space from 180 to 1680.
Common::CoachExtraApplicationCellHandler& MakeApplicationCell(engine::GameObject& holder) {
    auto& cell = ui::MakePanel(holder, "Cell", ui::Box{0, 0, kListWidth, kCellHeight}, {1, 1, 1, 1});
    cell.SetCornerRadius(ui::UiTheme::kCornerRadius);
    auto& handler = cell.gameObject().AddComponent<Common::CoachExtraApplicationCellHandler>();
    std::tie(handler.imageCompleted, handler.imageIncomplete) = MakeMarks(cell);
    handler.textGameName = &ui::MakeText(cell, "Text_GameName", "", {180, 30, 1500, 120},
                                         ui::UiTheme::kButtonTextSize, ui::TextAnchor::MiddleLeft);
    return handler;
}

} // namespace

// Registers all four scenes by name. The list and countdown builders take just the scene and are
// passed as they are; the other two also need the assets, so a lambda holding a reference to them
// adapts each one.
void RegisterCoachScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(Common::CoachHandler::kSceneName, [&assets](engine::Scene& scene) {
        BuildCoachRunnerScene(scene, assets);
    });
    engine::SceneRegistry::Register(Common::CoachCourseListHandler::kSceneName, BuildCoachCourseListScene);
    engine::SceneRegistry::Register(Common::CoachCourseCountdownHandler::kSceneName,
                                    BuildCoachCourseCountdownScene);
    engine::SceneRegistry::Register(
        Common::CoachExtraApplicationHandler::kSceneName,
        [&assets](engine::Scene& scene) { BuildCoachExtraApplicationScene(scene, assets); });
}

// Leaves networkSourceRequester and gameListConfigureGroup at their null defaults. The registered
// scene "Coach" uses BuildCoachRunnerScene instead.
void BuildCoachScene(engine::Scene& scene) {
    scene.CreateRoot("CoachHandler").AddComponent<Common::CoachHandler>();
}

// The assets are set after AddComponent returns, so whatever the component does while it is being
// added cannot count on them.
void BuildCoachRunnerScene(engine::Scene& scene, const AppAssets& assets) {
    auto& runner = scene.CreateRoot("CoachHandler").AddComponent<Common::CoachHandler>();
    runner.networkSourceRequester = &assets.NetworkSourceRequester();
    runner.gameListConfigureGroup = &assets.GameListConfigGroup();
}

void BuildCoachCourseListScene(engine::Scene& scene) {
    // The first root, where the loader looks for the handler.
    auto& handler = scene.CreateRoot("CoachCourseListHandler").AddComponent<Common::CoachCourseListHandler>();
    auto& page = MakePage(scene, "KEY_COURSE_LIST_TITLE");
    auto& list = ui::MakeScrollView(page, "List", {124, 220, kListWidth, 1000});
    handler.transformContent = &list.content()->gameObject();
    // The handler gets the template cell and the content object separately: it copies the first
    // into the second.
    handler.prefabCell = &MakeCourseCell(MakeTemplateHolder(page));

    // The two buttons are centred as a pair: 324 + 600 ends at 924, a gap of 200 follows, and 1124
    // + 600 ends at 1724, which leaves 324 on the right. Their top at 1280 is 60 below the list,
    // which ends at 220 + 1000 = 1220.
    handler.buttonCancel = &Kit::SceneShapes::Muted(
        Kit::kCommonText.MakeButton(page, "Button_Cancel", "Cancel", {324, 1280, 600, 170}));
    // The local handler is itself a reference, so the lambda refers to the component and stays
    // valid after this function returns. Button and handler belong to the same scene.
    handler.buttonCancel->onClick.Bind([&handler] { handler.OnButtonCancelPressed(); });
    handler.buttonActivity =
        &kText.MakeButton(page, "Button_Start", "KEY_START_TRAINING", {1124, 1280, 600, 170});
    handler.buttonActivity->onClick.Bind([&handler] { handler.OnButtonActivityPressed(); });
}

void BuildCoachCourseCountdownScene(engine::Scene& scene) {
    auto& handler =
        scene.CreateRoot("CoachCourseCountdownHandler").AddComponent<Common::CoachCourseCountdownHandler>();
    auto& page = MakePage(scene, "KEY_COUNTDOWN_TITLE");
    handler.smartStringSeconds = &kText.MakeSmartText(page, "Text_Seconds", "KEY_COUNTDOWN_SECONDS",
                                                      {0, 450, 2048, 300}, 160, ui::TextAnchor::MiddleCenter);
    // Fills in the starting number while the scene is built, so the text does not depend on the
    // countdown's first step to show one. It goes through SecondsText, the handler's own
    // formatting, and needs smartStringSeconds to be set first.
    handler.smartStringSeconds->SetSmartValueAndRefresh(
        Common::CoachCourseCountdownHandler::SecondsText(handler.DefaultSeconds));
    kText.MakeText(page, "Text_Hint", "KEY_COUNTDOWN_HINT", {200, 800, 1648, 200});

    handler.buttonCancel = &Kit::SceneShapes::Muted(
        Kit::kCommonText.MakeButton(page, "Button_Cancel", "Cancel", {324, 1200, 600, 170}));
    handler.buttonCancel->onClick.Bind([&handler] { handler.OnButtonCancelPressed(); });
    handler.buttonActivity = &kText.MakeButton(page, "Button_Start", "KEY_START_NOW", {1124, 1200, 600, 170});
    handler.buttonActivity->onClick.Bind([&handler] { handler.OnButtonActivityPressed(); });
}

void BuildCoachExtraApplicationScene(engine::Scene& scene, const AppAssets& assets) {
    auto& handler =
        scene.CreateRoot("CoachExtraApplicationHandler").AddComponent<Common::CoachExtraApplicationHandler>();
    handler.networkSourceRequester = &assets.NetworkSourceRequester();
    handler.tipConfigure = assets.FindTip(DialogNames::kCompanionApp);
    // A missing dialog asset does not stop the build: it is logged, tipConfigure stays null and
    // the list and buttons are still made.
    if (!handler.tipConfigure)
        engine::Log::Error(std::string("No dialog asset ") + DialogNames::kCompanionApp +
                           " for the companion hand-off");

    auto& page = MakePage(scene, "KEY_EXTRA_APPLICATION_TITLE");
    auto& list = ui::MakeScrollView(page, "List", {124, 220, kListWidth, 1000});
    handler.transformContent = &list.content()->gameObject();
    handler.prefabCell = &MakeApplicationCell(MakeTemplateHolder(page));

    // Bound when the handler is enabled, as its design asks for runtime listeners.
    handler.buttonCancel = &Kit::SceneShapes::Muted(
        Kit::kCommonText.MakeButton(page, "Button_Cancel", "Close", {324, 1280, 600, 170}));
    handler.buttonActivity =
        &kText.MakeButton(page, "Button_Start", "KEY_START_NEXT_APP", {1124, 1280, 600, 170});
}
