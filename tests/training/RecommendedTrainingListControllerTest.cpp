#include "screens/training/RecommendedTrainingListController.h"

#include "screens/training/CoachHandler.h"
#include "screens/training/CoachScenes.h"
#include "screens/training/GameListContentPageChild.h"
#include "screens/training/RecommendedTrainingListBuilder.h"

#include "app/AssetDatabase.h"
#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/TipSceneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/DateFormat.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/net/Reachability.h"
#include "engine/platform/NativeBridge.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::GameListContentPageChild;
using Common::Utility::RecommendedTrainingListController;
using engine::SceneManager;
using Course = std::vector<OfflineCsvPathCourseJsonObject::Root>;

// Fewer than the four active games, so a full displayed list has more entries than tiles and the
// tests can see which ones are dropped.
constexpr int kTiles = 3;

// Reads the engine's clock in the format of prescription_date, so a course built with it matches
// the current day, whereas a fixed date like "2026-03-14" serves as a different one.
std::string Today() {
    return engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(engine::Time::Now()),
                                      "yyyy-MM-dd");
}

// The defaults describe an open item of time 1 and difficulty 1. These differ from the games' own
// defaults of 3 and 2, so a test can tell whether a value came from the course or from the game.
struct Item {
    const char* type;
    const char* finished = "0";
    const char* time = "1";
    const char* difficulty = "1";
};

// A downloaded course of this app with one day of items.
Course CourseOn(const std::string& date, const std::vector<Item>& items) {
    OfflineCsvPathCourseJsonObject::DailyList day;
    day.prescription_date = date;
    for (const auto& item : items)
        day.daily_training_data.push_back({item.type, item.time, item.difficulty, item.finished});
    OfflineCsvPathCourseJsonObject::Element element;
    element.app_name = std::string(SystemUtility::KEY_APP_NAME);
    element.daily_training_list.push_back(day);
    OfflineCsvPathCourseJsonObject::Root root;
    root.data.push_back(element);
    return {root};
}

// Two game lists: bm01, bm02 and an inactive bm03; then bm04 and bm05. Every game starts 3 minutes at
// difficulty 2 by default.
class RecommendedListTest : public support::UiFixture {
protected:
    // The data folder is set before the preferences and assets are opened, and the games are
    // linked into their lists before the scene is loaded, because the scene's builder receives
    // both the assets and the group.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Paths::SetDataFolder(folder.Path());
        engine::StoredPreferences::Open(folder / "prefs.json");
        engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        for (int i = 0; i < 5; ++i) {
            const std::string tag = "bm0" + std::to_string(i + 1);
            games[i].trainingType = tag;
            games[i].defaulTime = 3;
            games[i].defaulDifficulty = 2;
            auto& list = i < 3 ? first : second;
            // Each element points at a record in the fixture's games array, which is where tests
            // read back what a tap has written.
            list.GameElements.push_back(
                {tag, {tag, "KEY_GAME_NAME"}, "cover_" + tag, nullptr, &games[i], {}, i != 2});
        }
        group._GameListConfigures = {&first, &second};
        // Every one of the five games gets a guide, even the inactive bm03, so a missing guide is
        // never the reason that one of them has no tile.
        for (const char* guide : {"bm01_guide", "bm02_guide", "bm03_guide", "bm04_guide", "bm05_guide"})
            engine::SceneRegistry::Register(guide, [](engine::Scene& scene) { scene.CreateRoot("Guide"); });
        engine::SceneRegistry::Register("TrainingResult", [this](engine::Scene& scene) {
            auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
            auto& built = Common::Utility::RecommendedTrainingListBuilder::Build(canvas, *assets,
                                                                                 {0, 0, 1800, 300}, kTiles);
            // Set inside the scene's builder, so each reload of TrainingResult gives its new
            // controller the same group.
            built.recommendGameListConfigureGroup = &group;
        });
        SceneManager::LoadScene("TrainingResult");
        RunFrames(1);
        controller = SceneManager::FindObjectOfType<RecommendedTrainingListController>();
        ASSERT_NE(controller, nullptr);
        // The listeners are added after the first load, so that load is not recorded.
        loaded = SceneManager::sceneLoaded().Add(
            [this](engine::Scene& scene) { operations.push_back("load " + scene.name()); });
        unloaded = SceneManager::sceneUnloaded().Add(
            [this](const std::string& name) { operations.push_back("unload " + name); });
    }

    // The listeners capture this fixture, so they are removed before the base teardown can load or
    // unload scenes.
    void TearDown() override {
        SceneManager::sceneLoaded().Remove(loaded);
        SceneManager::sceneUnloaded().Remove(unloaded);
        UiFixture::TearDown();
        engine::net::Reachability::SetOverride(std::nullopt);
        engine::StoredPreferences::Close();
        engine::Localization::Reset();
        engine::Paths::Reset();
    }

    PlayerConfigureScriptableObject& configure() const { return assets->PlayerConfigure(); }

    // Starts the routine on the controller and runs frames until it has finished. The controller
    // must be in a loaded scene.
    void RunToEnd(engine::Routine routine) {
        auto run = controller->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !run.isRunning(); }));
    }

    // Marks AI items with "*", so one string compares both tag and origin. A missing tag becomes
    // "?", and a null list gives the same empty result as an empty one, so a test that cares about
    // the difference checks the pointer itself.
    static std::vector<std::string> Tags(const PlayerConfigureScriptableObject::CourseList& list) {
        std::vector<std::string> tags;
        if (list)
            for (const auto& item : list->data)
                tags.push_back(item->trainingType.value_or("?") + (item->isAI ? "*" : ""));
        return tags;
    }

    // The game names of the shown tiles in order.
    std::vector<std::string> ShownTiles() const {
        std::vector<std::string> shown;
        for (auto& tile : controller->gameListContentPageChildren)
            if (tile->gameObject().activeSelf())
                shown.push_back(tile->localizeStringEvent->StringReference().table);
        return shown;
    }

    support::ScratchFolder folder;
    std::unique_ptr<AssetDatabase> assets;
    // The lists and the group hold raw pointers to these members, so the records have to stay in
    // place while a scene uses them.
    GameDataScriptableObject games[5];
    GameListConfigureScriptableObject first, second;
    GameListConfigureGroupScriptableObject group;
    RecommendedTrainingListController* controller = nullptr;
    std::vector<std::string> operations;
    engine::ListenerToken loaded = 0;
    engine::ListenerToken unloaded = 0;
};

struct CombineCase {
    const char* what;
    Course course;
    std::vector<std::string> ai;        // "*" marks an AI item
    std::vector<std::string> displayed; // in order
    std::vector<std::string> tiles;
};

// The AI list takes every item of today's course. The displayed list takes the unfinished ones in
// course order, then adds active games that no listed tag covers until it has four entries. In the
// first case bm02 is done and leaves the display, bm04 comes first, and bm01, bm02 and bm05 make
// four. In the third case five AI items already exceed four, so nothing is added or cut, and the
// inactive bm03 is listed but passed over by the tiles.
TEST_F(RecommendedListTest, CombineOtherCoursesBuildsBothListsFromSharedItems) {
    const CombineCase cases[] = {
        {"an AI item marked done is filled up again as an open non-AI item",
         CourseOn(Today(), {{"bm02", "1"}, {"bm04"}}),
         {"bm02*", "bm04*"},
         {"bm04*", "bm01", "bm02", "bm05"},
         {"bm04", "bm01", "bm02"}},
        {"no day of the course is today",
         CourseOn("2026-03-14", {{"bm04"}}),
         {},
         {"bm01", "bm02", "bm04", "bm05"},
         {"bm01", "bm02", "bm04"}},
        {"AI items fill the list: no fill-up, even an inactive game stays listed",
         CourseOn(Today(), {{"bm05"}, {"bm03"}, {"bm04"}, {"bm02"}, {"bm01"}}),
         {"bm05*", "bm03*", "bm04*", "bm02*", "bm01*"},
         {"bm05*", "bm03*", "bm04*", "bm02*", "bm01*"},
         {"bm05", "bm04", "bm02"}},
        {"an unknown tag takes no tile; the next item takes it",
         CourseOn(Today(), {{"bm99"}, {"bm05"}}),
         {"bm99*", "bm05*"},
         {"bm99*", "bm05*", "bm01", "bm02"},
         {"bm05", "bm01", "bm02"}},
        {"a tag holding another game's tag covers that game",
         CourseOn(Today(), {{"bm01plus"}}),
         {"bm01plus*"},
         {"bm01plus*", "bm02", "bm04", "bm05"},
         {"bm02", "bm04", "bm05"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        controller->OnGetOfflineCourseWithID(c.course);
        const auto& ai = configure().CoachCourseListFromAI();
        const auto& displayed = configure().CoachCourseListFromLocalRecommended;
        EXPECT_EQ(Tags(ai), c.ai);
        EXPECT_EQ(Tags(displayed), c.displayed);
        EXPECT_EQ(ShownTiles(), c.tiles);
        // Guards the dereferences below. It also fixes that a course without a day for today gives
        // an empty AI list, not a null one.
        ASSERT_TRUE(ai && displayed);
        for (const auto* list : {ai.get(), displayed.get()}) {
            // The count is "4" whatever the list holds, including the empty AI list and the one
            // with five items, so it cannot be used as the number of entries.
            EXPECT_EQ(list->count, "4");
            EXPECT_EQ(list->account, "");
            EXPECT_EQ(list->memberCode, "");
        }
        // Every AI item on display is the AI list's own record, not a copy.
        for (const auto& item : displayed->data) {
            if (!item->isAI) continue;
            EXPECT_NE(std::find(ai->data.begin(), ai->data.end(), item), ai->data.end());
        }
    }
}

// With no network the refresh builds the guest course itself: two open AI items, followed by bm04
// and bm05 as fill-up. The inactive bm03 is left out.
TEST_F(RecommendedListTest, TheGuestCourseIsBm01AndBm02ThenEveryOtherActiveGame) {
    // Counts the announcements, since a refresh that sets the AI list twice would make its
    // listeners do their work twice.
    int announced = 0;
    configure().OnCoachCourseListFromAIUpdated.Add([&](const auto&) { ++announced; });
    RunToEnd(controller->RefreshTrainingList());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Tags(configure().CoachCourseListFromAI()), (std::vector<std::string>{"bm01*", "bm02*"}));
    EXPECT_EQ(Tags(configure().CoachCourseListFromLocalRecommended),
              (std::vector<std::string>{"bm01*", "bm02*", "bm04", "bm05"}));
    for (const auto& item : configure().CoachCourseListFromLocalRecommended->data) {
        EXPECT_EQ(item->trainingTime, "1");
        EXPECT_EQ(item->difficulty, "1");
        EXPECT_EQ(item->isFinished, "0");
    }
    EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"bm01", "bm02", "bm04"}));
    EXPECT_EQ(controller->gameListContentPageChildren[0]->imageCover->sprite(), "cover_bm01");

    // A mark made through the displayed list is the AI list's mark too.
    configure().CoachCourseListFromLocalRecommended->data[1]->isFinished = "1";
    EXPECT_EQ(configure().CoachCourseListFromAI()->data[1]->isFinished, "1");
    // A refresh that fills fewer tiles hides the rest.
    controller->OnGetOfflineCourseWithID(CourseOn(Today(), {{"bm01"}, {"bm02"}, {"bm04"}, {"bm05"}}));
    // Only bm02 stays active. The displayed list still names four games, so the tiles must check
    // the active flag at display time and close the gap: bm02 moves to the first tile and the
    // other two are hidden.
    first.GameElements[0].IsActive = second.GameElements[0].IsActive = second.GameElements[1].IsActive =
        false;
    controller->DisplayRecommendedList(*configure().CoachCourseListFromLocalRecommended);
    EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"bm02"}));
}

struct ErrorCase {
    const char* what;
    RecommendedTrainingListController::OfflineCourseList course;
    std::string_view message;
};

TEST_F(RecommendedListTest, UnusableCoursesShowTheirErrorWithoutCloseAndConfirmGivesTheGuestCourse) {
    // One root whose data is empty, which is a different case from a course without any root.
    Course noElements(1);
    Course otherApp = CourseOn(Today(), {{"bm01"}});
    // Another app's element is treated like an own element without days: both give kError1003.
    otherApp[0].data[0].app_name = "another-app";
    Course noDays = CourseOn(Today(), {});
    noDays[0].data[0].daily_training_list.clear();
    const ErrorCase cases[] = {
        {"no course at all", std::nullopt, RecommendedTrainingListController::kErrorNoCourse},
        {"an empty course", Course{}, RecommendedTrainingListController::kError1001},
        {"a first root without elements", noElements, RecommendedTrainingListController::kError1002},
        {"no days for this app", noDays, RecommendedTrainingListController::kError1003},
        {"no element of this app", otherApp, RecommendedTrainingListController::kError1003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the list first makes both later checks meaningful: it must still be null while
        // the error is shown, and only the confirm may fill it.
        configure().SetCoachCourseListFromAI(nullptr);
        assets->NetworkSourceRequester().OnGetOfflineCourseWithID.Raise(c.course);
        TipSceneHandler* dialog = nullptr;
        // Open once the dialog has been filled in.
        ASSERT_TRUE(RunUntil([&] {
            dialog = SceneManager::FindObjectOfType<TipSceneHandler>();
            return dialog && !dialog->textMessage->text().empty();
        }));
        EXPECT_EQ(dialog->textMessage->text(), c.message);
        EXPECT_FALSE(dialog->buttonClose->gameObject().activeSelf());
        EXPECT_EQ(configure().CoachCourseListFromAI(), nullptr);

        ASSERT_TRUE(engine::ui::EventSystem::Tap(dialog->buttonConfirm->gameObject()).pressed);
        ASSERT_TRUE(RunUntil([&] { return configure().CoachCourseListFromAI() != nullptr; }));
        EXPECT_EQ(Tags(configure().CoachCourseListFromAI()), (std::vector<std::string>{"bm01*", "bm02*"}));
        // Gives the dialog's scene time to unload, so that the next case cannot find the old
        // dialog and read its text.
        RunFrames(3);
        EXPECT_EQ(SceneManager::FindObjectOfType<TipSceneHandler>(), nullptr);
    }
}

// Two controllers hear two announcements, which makes four reports of the same error. They must
// share one dialog, and its single confirm must give every controller the guest course.
TEST_F(RecommendedListTest, OneErrorDialogServesEveryControllerThatHeardTheCourse) {
    // The home under the result screen holds a second controller; both hear each announced course.
    engine::SceneRegistry::Register("Home", [this](engine::Scene& scene) {
        auto& canvas = engine::ui::MakeCanvas(scene, "Canvas");
        Common::Utility::RecommendedTrainingListBuilder::Build(canvas, *assets, {0, 0, 1800, 300}, kTiles)
            .recommendGameListConfigureGroup = &group;
    });
    SceneManager::LoadScene("Home", engine::LoadSceneMode::Additive);
    RunFrames(1);
    const auto controllers = SceneManager::FindObjectsOfType<RecommendedTrainingListController>();
    ASSERT_EQ(controllers.size(), 2u);

    // One frame passes between the announcements, so the second arrives while the first dialog may
    // still be opening.
    assets->NetworkSourceRequester().OnGetOfflineCourseWithID.Raise(std::nullopt);
    RunFrames(1);
    assets->NetworkSourceRequester().OnGetOfflineCourseWithID.Raise(std::nullopt); // refreshed again
    RunFrames(5);
    const auto dialogs = SceneManager::FindObjectsOfType<TipSceneHandler>();
    ASSERT_EQ(dialogs.size(), 1u);

    ASSERT_TRUE(engine::ui::EventSystem::Tap(dialogs.front()->buttonConfirm->gameObject()).pressed);
    RunFrames(5);
    EXPECT_TRUE(SceneManager::FindObjectsOfType<TipSceneHandler>().empty());
    for (auto* each : controllers) {
        // ShownTiles reads the fixture's controller member, so it is pointed at each controller in
        // turn.
        controller = each;
        EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"bm01", "bm02", "bm04"}));
    }
}

class Host : public engine::ComponentT<Host> {};

TEST_F(RecommendedListTest, ATileTapCopiesTheCourseAndOpensTheGuideLeavingCoachModeFirst) {
    engine::SceneRegistry::Register("Coach", BuildCoachScene);

    struct TapCase {
        const char* what;
        bool coach;
        std::vector<std::string> operations;
    };
    // The Coach scene has to be gone before the guide loads, and the result scene goes last, once
    // the guide is there.
    const TapCase cases[] = {
        {"outside coach mode", false, {"load bm04_guide", "unload TrainingResult"}},
        {"in coach mode", true, {"unload Coach", "load bm04_guide", "unload TrainingResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tap in the previous round unloaded this scene, so it is loaded again and the
        // controller looked up anew; the old pointer and its tiles are no longer valid.
        SceneManager::LoadScene("TrainingResult");
        RunFrames(1);
        controller = SceneManager::FindObjectOfType<RecommendedTrainingListController>();
        if (c.coach) {
            SceneManager::LoadScene("Coach", engine::LoadSceneMode::Additive);
            RunFrames(1);
            ASSERT_NE(Common::CoachHandler::Instance(), nullptr);
        }
        // An AI bm04 of 4 minutes at an unreadable difficulty, then the fill-up bm05.
        controller->OnGetOfflineCourseWithID(CourseOn(Today(), {{"bm04", "0", "4", "hard"}}));
        Common::GameListContentPageChild* tile = controller->gameListContentPageChildren[0];
        ASSERT_EQ(tile->localizeStringEvent->StringReference().table, "bm04");
        // Drops the loads made while setting up, so only what the taps cause is compared.
        operations.clear();

        // bm03 is inactive and not in the displayed list. The call must not start anything, or the
        // real tap that follows would find a guide already loading.
        controller->OnButtonGameClicked("bm03");
        EXPECT_TRUE(engine::ui::EventSystem::Tap(tile->buttonGame->gameObject()).pressed);
        EXPECT_TRUE(controller->IsLoadingGuide());
        // While a guide is loading, further clicks are ignored, for the same game as well as
        // another one. Otherwise extra loads would appear in the recorded operations.
        controller->OnButtonGameClicked("bm04");
        controller->OnButtonGameClicked("bm05");
        ASSERT_TRUE(RunUntil([&] { return !SceneManager::IsLoaded("TrainingResult"); }));
        RunFrames(2);
        EXPECT_EQ(operations, c.operations);
        EXPECT_TRUE(games[3].IsAIRecommended);
        // The course's 4 replaces the game's default of 3. The text "hard" is not a number, so the
        // difficulty falls back to the default of 2 on its own, without discarding the readable
        // time.
        EXPECT_EQ(games[3].timeLevel, 4);
        EXPECT_EQ(games[3].difficultyLevel, 2) << "the game's default for an unreadable difficulty";
        EXPECT_EQ(Common::CoachHandler::Instance(), nullptr);
        SceneManager::UnloadSceneAsync("bm04_guide");
        RunFrames(1);
    }

    // A non-AI tile copies the course's time 1 and difficulty 1 without the AI mark.
    SceneManager::LoadScene("TrainingResult");
    RunFrames(1);
    controller = SceneManager::FindObjectOfType<RecommendedTrainingListController>();
    controller->OnGetOfflineCourseWithID(CourseOn(Today(), {}));
    // Set beforehand, so the check proves that the tap clears a mark left by an earlier AI item
    // and does not merely leave it alone.
    games[4].IsAIRecommended = true;
    controller->OnButtonGameClicked("bm05");
    EXPECT_FALSE(games[4].IsAIRecommended);
    EXPECT_EQ(games[4].timeLevel, 1);
    EXPECT_EQ(games[4].difficultyLevel, 1);
}

// No scene is registered for bm06_guide. The game is active and comes first in the course, so only
// the missing guide can keep it off the tiles.
TEST_F(RecommendedListTest, AGameWhoseGuideIsNotThereTakesNoTileAndItsTapSaysSoWithoutEndingCoachMode) {
    GameDataScriptableObject missing;
    missing.trainingType = "bm06";
    second.GameElements.push_back(
        {"bm06", {"bm06", "KEY_GAME_NAME"}, "cover_bm06", nullptr, &missing, {}, true});
    engine::SceneRegistry::Register("Coach", BuildCoachScene);
    SceneManager::LoadScene("Coach", engine::LoadSceneMode::Additive);
    RunFrames(1);

    // The displayed list is bm06, bm01, bm02 and bm04. Skipping bm06 lets the three others move up
    // and fill the tiles, and a toast tells the user about the skip.
    controller->OnGetOfflineCourseWithID(CourseOn(Today(), {{"bm06"}, {"bm01"}}));
    EXPECT_EQ(ShownTiles(), (std::vector<std::string>{"bm01", "bm02", "bm04"}));
    ASSERT_TRUE(engine::platform::NativeBridge::currentToast());
    EXPECT_EQ(engine::platform::NativeBridge::currentToast()->text, "有一個遊戲目前無法開啟，已跳到下一個。");

    // Calls the click handler directly, as no tile offers this game. The guide's presence has to
    // be checked before coach mode is ended and before values are copied; the checks below would
    // fail if either had already happened.
    controller->OnButtonGameClicked("bm06");
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("GameUnavailableTipScene"));
    EXPECT_FALSE(SceneManager::IsLoaded("bm06_guide"));
    EXPECT_NE(Common::CoachHandler::Instance(), nullptr);
    EXPECT_FALSE(missing.IsAIRecommended);
}

} // namespace
