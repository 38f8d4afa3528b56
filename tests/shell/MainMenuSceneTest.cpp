/*
 * Drives the MainMenu scene frame by frame and checks its widgets, the shared player
 * configuration, the stored preferences and the month files against each other. A test opens the
 * home first, which fills `home`, and then usually makes a player current, because that event
 * draws the goals, the greeting and the weekly strip. Scene loads and unloads are collected in
 * `operations`, so the order of screens can be compared as well as the end state. Set-up replaces
 * process-wide engine state such as clock, paths and preferences, and tear-down has to put it back
 * for the next test.
 */
#include "framework/widgets/CircleFillHandler.h"
#include "screens/shell/home/MainMenuHandler.h"
#include "screens/shell/home/MainMenuScenes.h"
#include "screens/shell/home/WeeklyCompletedPanelChild.h"

#include "app/AssetDatabase.h"
#include "core/CompleteDateJsonObject.h"
#include "core/FileStorageManager.h"
#include "core/SessionRecordSaver.h"
#include "core/SystemUtility.h"
#include "screens/training/CoachHandler.h"
#include "screens/training/GameListContentPageChild.h"
#include "screens/training/RecommendedTrainingListController.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Format.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/net/Reachability.h"
#include "engine/render/HtmlColor.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using MainApplication::MainMenu::V2::MainMenuHandler;
using Keys = SystemUtility::PlayerPrefsKeys;

// Preference keys are built per player from this id, so MakePlayer and StorePlayerValue must share
// it; otherwise the stored goals would belong to somebody else.
constexpr const char* kMemberId = "31";

// Sets the engine clock from a local calendar date. std::tm counts years from 1900 and months from
// zero, so 2026, 3, 2 becomes tm_year 126, tm_mon 2 and tm_mday 2.
void SetLocalNow(int year, int month, int day, int hour = 10) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value lets mktime work out daylight saving for that date, so `hour` stays the
    // local wall-clock hour in any time zone.
    local.tm_isdst = -1;
    engine::Time::SetNow(engine::Time::WallClock::from_time_t(std::mktime(&local)));
}

// The real "MainMenu" over stand-ins of the scenes it opens; the current player is made by each test.
class MainMenuSceneTest : public support::UiFixture {
protected:
    // The order matters: the asset database must exist before the scenes are registered, since
    // both registration calls take a reference to it, and all of this must be done before OpenHome
    // loads the first scene.
    void SetUp() override {
        UiFixture::SetUp();
        engine::Paths::SetDataFolder(folder.Path());
        engine::StoredPreferences::Open(folder / "prefs.json");
        // Reports no network whatever connection the test machine has, so results do not vary with
        // it.
        engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterMainMenuScenes(*assets);
        // Tests only look at whether these two scenes are loaded, so a single root object is
        // enough for each.
        for (const char* name : {"Welcome", "UserList"})
            engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
        // The recommended list gives tiles only to games whose guide is there.
        for (int game = 1; game <= 18; ++game)
            engine::SceneRegistry::Register(
                engine::Format::Template("bm{0}_guide",
                                         game < 10 ? "0" + std::to_string(game) : std::to_string(game)),
                [](engine::Scene& scene) { scene.CreateRoot("Guide"); });
        engine::SceneRegistry::Register("Coach", [](engine::Scene& scene) {
            scene.CreateRoot("Coach").AddComponent<Common::CoachHandler>();
        });
        // Both listeners capture `this` and write into `operations`, so their tokens are kept and
        // TearDown removes them before the fixture is destroyed.
        loaded = SceneManager::sceneLoaded().Add(
            [this](engine::Scene& scene) { operations.push_back("load " + scene.name()); });
        unloaded = SceneManager::sceneUnloaded().Add(
            [this](const std::string& name) { operations.push_back("unload " + name); });
    }

    // The listeners go first, so scenes that the base tear-down may unload are no longer recorded.
    // The rest are static services that outlive the fixture and would carry this test's clock,
    // folder and preferences into the next one.
    void TearDown() override {
        SceneManager::sceneLoaded().Remove(loaded);
        SceneManager::sceneUnloaded().Remove(unloaded);
        UiFixture::TearDown();
        engine::Time::ResetNow();
        engine::net::Reachability::SetOverride(std::nullopt);
        engine::StoredPreferences::Close();
        engine::Localization::Reset();
        engine::Paths::Reset();
    }

    // Waits for Welcome because it is the last scene of the start-up chain; once it is there,
    // MainMenu and its drawer are loaded too. ASSERT macros need a void function, so the handler
    // is handed over through `home` instead of being returned.
    void OpenHome() {
        SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("Welcome"); }));
        home = SceneManager::FindObjectOfType<MainMenuHandler>();
        ASSERT_NE(home, nullptr);
    }

    // Name and area are stored encoded, as the configuration expects them, while the tests compare
    // the screen with the plain text. A new Player on each call lets a test raise the player event
    // again with equal data.
    static Player MakePlayer() {
        Player player;
        player.member_id = kMemberId;
        player.name = SystemUtility::QuelmarEncode("王小明");
        player.area_name = SystemUtility::QuelmarEncode("北區");
        return player;
    }

    PlayerConfigureScriptableObject& configure() const { return assets->PlayerConfigure(); }

    // A `const char*` stamp also lands here, since it converts to std::string but not to int.
    static void StorePlayerValue(std::string_view key, const std::string& value) {
        engine::StoredPreferences::SetString(Keys::ForPlayer(key, kMemberId), value);
    }
    static void StorePlayerValue(std::string_view key, int value) {
        engine::StoredPreferences::SetInt(Keys::ForPlayer(key, kMemberId), value);
    }

    // Starts from the same empty month the home itself would create and sets the given days to
    // completed. Day 1 is element 0, so {2, 4} sets elements 1 and 3; the days must exist in that
    // month because the index is not checked.
    void WriteMonth(int year, int month, const std::vector<int>& completedDays) const {
        CompleteDateJsonObject::Root root = MainMenuHandler::NewMonth(year, month);
        for (int day : completedDays)
            root.Elements[static_cast<std::size_t>(day - 1)].Status = true;
        WriteMonthText(year, month, engine::json::ToJsonText(root));
    }
    // Takes finished text rather than a month object, so that a test can also store content that
    // does not parse.
    void WriteMonthText(int year, int month, const std::string& text) const {
        ASSERT_TRUE(FileStorageManager{}.WriteObjectAsJSONFileWithPlayerConfigure(
            configure(), SystemUtility::COMPLETED_DATE_JSONFilePath(),
            SessionRecordSaver::MonthFileName(year, month), text));
    }

    // Per cell: shown mark and panel colour agree, "1" for a completed day.
    std::string Marks() const {
        // Reads the strip from left to right into one string, so a whole week is compared at once
        // and a failure shows which cell differs.
        const auto amber = *engine::render::HtmlColor::Parse("#FBB03B");
        std::string marks;
        for (auto& cell : home->weeklyCompletedPanelChildren) {
            const bool marked = cell->imageMark->gameObject().activeSelf();
            // A completed day is shown twice, by the mark and by the panel colour, and the two
            // must change together. EXPECT is used since an ASSERT cannot return from a function
            // with a result.
            EXPECT_EQ(marked, cell->imagePanel->color() == amber);
            marks += marked ? '1' : '0';
        }
        return marks;
    }

    support::ScratchFolder folder;
    // The registered scenes refer to this database, so it is a member that lives on until after
    // TearDown, not a local of SetUp.
    std::unique_ptr<AssetDatabase> assets;
    // Points into the loaded scene and is not owned. Once MainMenu is unloaded it is stale until
    // OpenHome finds the new handler.
    MainMenuHandler* home = nullptr;
    std::vector<std::string> operations;
    engine::ListenerToken loaded = 0;
    engine::ListenerToken unloaded = 0;
};

TEST_F(MainMenuSceneTest, FirstFrameLoadsTheDrawerThenTheWelcomeScreen) {
    OpenHome();
    // Comparing the whole list checks the order and also that no further scene was loaded.
    EXPECT_EQ(operations,
              (std::vector<std::string>{"load MainMenu", "load MainMenuDrawerGroup", "load Welcome"}));
    ASSERT_NE(home->mainMenuDrawer, nullptr);
    EXPECT_TRUE(home->mainMenuDrawer->IsSideMenuClose());
    home->OnButtonDrawerClicked();
    EXPECT_FALSE(home->mainMenuDrawer->IsSideMenuClose());
    EXPECT_EQ(home->textVersionDetail->text(), PELLORA_VERSION);
}

// A player becoming current redraws the goals, and it also refills a remaining counter when the
// date it was last stamped is old enough: a day for the minutes, seven days for the week.
TEST_F(MainMenuSceneTest, PlayerRefreshResetsGoalCountersOnlyWhenTheirStampIsOldEnough) {
    struct Case {
        const char* what;
        const char* dailyStamp;
        const char* weeklyStamp;
        int dailyRemaining, weeklyRemaining;
    };
    // Today is 2026-03-15; goals 20 minutes and 5 days, 4 minutes and 2 days left.
    const Case cases[] = {
        {"yesterday's daily stamp resets the minutes", "2026/03/14", "2026/03/14", 20, 2},
        {"today's stamps only redraw", "2026/03/15", "2026/03/15", 4, 2},
        {"a weekly stamp of 7 days resets the days", "2026/03/15", "2026/03/08", 4, 5},
        {"a weekly stamp of 6 days does not", "2026/03/15", "2026/03/09", 4, 2},
    };
    // In the first case the daily stamp is one day old, so 4 minutes go back to 20, while the
    // weekly stamp of the same date is too recent and 2 days stay. In the third, 8 March is
    // exactly seven days before the 15th, so 2 days go back to 5; one day later it would not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        OpenHome();
        // All values are stored before the player is made current, because that call is what reads
        // them and decides about the reset.
        StorePlayerValue(Keys::KEY_DAILY_GOAL_MINUTES, 20);
        StorePlayerValue(Keys::KEY_DAILY_REMAINING_MINUTES, 4);
        StorePlayerValue(Keys::KEY_DAILY_TRAINING_DATE, c.dailyStamp);
        StorePlayerValue(Keys::KEY_WEEKLY_GOAL_DAYS, 5);
        StorePlayerValue(Keys::KEY_WEEKLY_REMAINING_DAYS, 2);
        StorePlayerValue(Keys::KEY_WEEKLY_TRAINING_DATE, c.weeklyStamp);
        configure().SetCurrentPlayer(MakePlayer());
        EXPECT_EQ(configure().DailyRemainingMinutes(), c.dailyRemaining);
        EXPECT_EQ(configure().WeellyRemainingDays(), c.weeklyRemaining);
        EXPECT_EQ(home->textDailyTimes->text(), "20");
        EXPECT_EQ(home->textWeeklyDays->text(), "5");
        // The circles show the part already done in percent: with 4 of 20 minutes left that is 16
        // / 20 * 100 = 80, with 2 of 5 days left it is 60, and after a reset it is 0. The float
        // literal keeps the division from being cut to whole numbers.
        EXPECT_FLOAT_EQ(home->circleFillDailyMinutes->fillValue, (20.0f - c.dailyRemaining) / 20 * 100);
        EXPECT_FLOAT_EQ(home->circleFillWeeklyDays->fillValue, (5.0f - c.weeklyRemaining) / 5 * 100);
        EXPECT_EQ(home->textUserInformation->text(), "王小明");
    }
}

// Nothing is stored for this player, so the goals of 10 minutes and 7 days come from the defaults.
TEST_F(MainMenuSceneTest, FirstPlayerWithoutStampsGetsDefaultGoalsAndAGreeting) {
    OpenHome();
    configure().SetCurrentPlayer(MakePlayer());
    EXPECT_EQ(configure().DailyGoalMinutes(), 10);
    EXPECT_EQ(configure().WeeklyGoalDays(), 7);
    EXPECT_FLOAT_EQ(home->circleFillWeeklyDays->fillValue, 0);
    const auto& greeting = *home->localizeStringAIComment;
    EXPECT_EQ(greeting.StringReference().table, "Common");
    EXPECT_EQ(greeting.StringReference().entry, "KEY_AI_COMMENT_GOODAFTERNOON"); // 10:00 local
    // The order of arguments is part of the contract with the localized sentence: the name first,
    // then weekly days, then daily minutes.
    EXPECT_EQ(greeting.Arguments(), (std::vector<std::string>{"王小明", "7", "10", "90"}));
    // A changed goal must reach both the label and the greeting's second argument without a new
    // player event.
    configure().SetWeeklyGoalDays(3);
    EXPECT_EQ(home->textWeeklyDays->text(), "3");
    EXPECT_EQ(greeting.SmartValue1(), "3");
}

// The goals' units take the number: in English "1 day" and "3 days".
TEST_F(MainMenuSceneTest, TheGoalUnitsFollowTheirNumberInEnglish) {
    // The locale is chosen before the scene opens, so the unit texts are in English from their
    // first draw.
    engine::Localization::SetLocale("en");
    OpenHome();
    configure().SetCurrentPlayer(MakePlayer());
    // Looks the text up by its path in the scene, for example
    // MainMenu:/Canvas/GoalPanel/WeeklyDays/Text_Unit, and so checks what is displayed rather than
    // the localization entry behind it.
    const auto unit = [](const char* goal) {
        return SceneManager::Find(std::string("MainMenu:/Canvas/GoalPanel/") + goal + "/Text_Unit")
            ->GetComponent<engine::ui::Text>()
            ->text();
    };
    // One and a larger number are enough to tell the two English forms apart; each row sets both
    // goals so that the units are seen to change together.
    const struct {
        int days, minutes;
        const char *dayUnit, *minuteUnit;
    } cases[] = {{1, 1, "day", "minute"}, {3, 20, "days", "minutes"}};
    for (const auto& c : cases) {
        configure().SetWeeklyGoalDays(c.days);
        configure().SetDailyGoalMinutes(c.minutes);
        EXPECT_EQ(unit("WeeklyDays"), c.dayUnit);
        EXPECT_EQ(unit("DailyMinutes"), c.minuteUnit);
    }
}

TEST_F(MainMenuSceneTest, WeeklyStripMarksCompletedDaysOfBothMonths) {
    // The strip runs from three days before today to three days after, so 2 March gives 27
    // February to 5 March and needs the files of two months.
    SetLocalNow(2026, 3, 2);
    OpenHome();
    configure().SetCurrentPlayer(MakePlayer());
    EXPECT_EQ(Marks(), "0000000");
    // The strip made this month's file; a save marks today, the previous month has its own file.
    auto month = FileStorageManager{}.ReadJSONFileToObjectWithName<CompleteDateJsonObject::Root>(
        configure(), SystemUtility::COMPLETED_DATE_JSONFilePath(),
        SessionRecordSaver::MonthFileName(2026, 3));
    // Showing the strip is enough to create the file of the current month, with one element for
    // each of March's 31 days.
    ASSERT_TRUE(month);
    EXPECT_EQ(month->Elements.size(), 31u);
    WriteMonth(2026, 3, {2, 4});
    WriteMonth(2026, 2, {27});
    // Writing the files raises no event, so the player is made current again to have the strip
    // read them.
    configure().SetCurrentPlayer(MakePlayer());
    // The cells are 27 February to 5 March, so the marks fall on cell 0 (the 27th), cell 3 (2
    // March) and cell 5 (4 March). The last one lies after today, which shows that marks follow
    // the file and not the clock.
    EXPECT_EQ(Marks(), "1001010");
    std::string days;
    for (auto& cell : home->weeklyCompletedPanelChildren)
        days += cell->textDaysOfWeek->text() + cell->textDay->text() + " ";
    EXPECT_EQ(days, "F27 S28 S1 M2 T3 W4 T5 ");
    std::string today;
    for (auto& cell : home->weeklyCompletedPanelChildren)
        today += cell->imageToday->gameObject().activeSelf() ? '1' : '0';
    // Today is the middle one of the seven cells.
    EXPECT_EQ(today, "0001000");
    // The home never creates another month's file.
    EXPECT_FALSE(FileStorageManager{}.CheckIfFileExistWithFileName(
        configure(), SystemUtility::COMPLETED_DATE_JSONFilePath(),
        SessionRecordSaver::MonthFileName(2026, 4)));
}

TEST_F(MainMenuSceneTest, DamagedMonthFileIsReplacedByAFreshMonth) {
    OpenHome();
    configure().SetCurrentPlayer(MakePlayer());
    // The texts cover an empty file, text that is not JSON, valid JSON with a member of the wrong
    // type, and an array that is cut off.
    for (const char* damaged : {"", "not json", "{\"Elements\": 5}", "[1, 2"}) {
        SCOPED_TRACE(damaged);
        WriteMonthText(2026, 3, damaged);
        support::LogCapture log;
        configure().SetCurrentPlayer(MakePlayer());
        EXPECT_EQ(Marks(), "0000000");
        // Reads the file back from disk, because an empty strip alone would not show that the
        // damaged content was replaced.
        const auto month = FileStorageManager{}.ReadJSONFileToObjectWithName<CompleteDateJsonObject::Root>(
            configure(), SystemUtility::COMPLETED_DATE_JSONFilePath(),
            SessionRecordSaver::MonthFileName(2026, 3));
        ASSERT_TRUE(month);
        EXPECT_EQ(month->Elements.size(), 31u);
    }
}

TEST_F(MainMenuSceneTest, HomeOpenedAgainForTheSamePlayerShowsThatPlayer) {
    OpenHome();
    configure().SetCurrentPlayer(MakePlayer());
    // Differs from the default of 7, so the label checked later can only come from this player's
    // stored goal.
    configure().SetWeeklyGoalDays(5);
    // Back from a game the scenes go and the home opens anew; the player stays current, so no
    // player event comes.
    for (const char* scene : {"Welcome", "MainMenuDrawerGroup", "MainMenu"})
        SceneManager::UnloadSceneAsync(scene);
    // Unloading takes frames. Without this wait OpenHome could be satisfied by the old Welcome
    // scene and pick up the old handler.
    ASSERT_TRUE(
        RunUntil([] { return !SceneManager::IsLoaded("MainMenu") && !SceneManager::IsLoaded("Welcome"); }));
    OpenHome();
    RunFrames(5);
    EXPECT_EQ(home->textUserInformation->text(), "王小明");
    EXPECT_EQ(home->textWeeklyDays->text(), "5");
    EXPECT_EQ(home->textDailyTimes->text(), "10");
    EXPECT_EQ(home->localizeStringAIComment->SmartValue(), "王小明");
    std::string days;
    for (auto& cell : home->weeklyCompletedPanelChildren)
        days += cell->textDay->text() + " ";
    // Today is the 15th, so the strip runs from the 12th to the 18th.
    EXPECT_EQ(days, "12 13 14 15 16 17 18 ");
    ASSERT_NE(home->RTLC, nullptr);
    for (auto& tile : home->RTLC->gameListContentPageChildren)
        EXPECT_TRUE(tile->gameObject().activeSelf());
}

TEST_F(MainMenuSceneTest, AListWithAnEditOfTheCurrentPlayerShowsHerEditedName) {
    OpenHome();
    Player current = MakePlayer();
    current.member_code = "code31";
    configure().SetCurrentPlayer(current);
    // The edit keeps the member id and changes the name. `other` shares her member code but not
    // her id and stands first in the list, so a match by code would show the wrong person.
    Player edited = current;
    edited.name = SystemUtility::QuelmarEncode("王美美");
    Player other = current;
    other.member_id = "32";
    other.name = SystemUtility::QuelmarEncode("李四");
    configure().Players = {other, edited};
    configure().OnPlayersUpdated.Raise();
    EXPECT_EQ(home->textUserInformation->text(), "王美美");
    // The configuration's current player must be replaced too, not only the text on the screen;
    // its name is still the encoded form.
    EXPECT_EQ(SystemUtility::QuelmarDecode(*configure().CurrentPlayer()->name), "王美美");
    // A list without her leaves her as she was.
    configure().Players = {other};
    configure().OnPlayersUpdated.Raise();
    EXPECT_EQ(home->textUserInformation->text(), "王美美");
}

TEST_F(MainMenuSceneTest, PlayerListReopensOnEveryListAndIsNeverOpenTwice) {
    OpenHome();
    // Drops the start-up loads, so that the list holds only what the player events cause.
    operations.clear();
    configure().OnPlayersUpdated.Raise();
    ASSERT_TRUE(RunUntil([&] { return SceneManager::IsLoaded("UserList"); }));
    // Three events without a frame between them must end in one reload: the open list goes and a
    // single new one comes.
    configure().OnPlayersUpdated.Raise();
    configure().OnPlayersUpdated.Raise();
    configure().OnPlayersUpdated.Raise();
    RunFrames(30);
    EXPECT_EQ(operations, (std::vector<std::string>{"load UserList", "unload UserList", "load UserList"}));
    int open = 0;
    for (auto* scene : SceneManager::loadedScenes())
        open += scene->name() == "UserList";
    EXPECT_EQ(open, 1);
}

TEST_F(MainMenuSceneTest, MyClassStartsTheCoachOnceAndOnlyWithACourse) {
    OpenHome();
    {
        support::LogCapture log;
        home->OnButtonMyClassClicked();
        RunFrames(10);
        EXPECT_TRUE(log.HasError("今天沒有教練課程"));
        EXPECT_FALSE(SceneManager::IsLoaded("Coach"));
    }
    // A course list to which no items were added is already enough for the button to start the
    // Coach.
    configure().SetCoachCourseListFromAI(std::make_shared<CoachCourseListJsonObject::Root>());
    operations.clear();
    // The first two clicks come while the scene is still on its way and the third when it is
    // loaded; all three together may load it only once.
    home->OnButtonMyClassClicked();
    home->OnButtonMyClassClicked();
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("Coach"); }));
    home->OnButtonMyClassClicked();
    RunFrames(10);
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "load Coach"), 1);
}

TEST_F(MainMenuSceneTest, SignInOutcomeAndCourseLevelAndListenersOfItsOwn) {
    OpenHome();
    std::vector<std::string> outcomes;
    home->OnPlayerSignInSucceeded.AddListener([&] { outcomes.push_back("ok"); });
    home->OnPlayerSignInFailed.AddListener([&] { outcomes.push_back("failed"); });
    configure().OnPlayerSignInUpdated.Raise(true, "");
    configure().OnPlayerSignInUpdated.Raise(false, "error");
    EXPECT_EQ(outcomes, (std::vector<std::string>{"ok", "failed"}));

    auto course = std::make_shared<CoachCourseListJsonObject::Root>();
    // Four courses of difficulty 6 are shown as Level 4, so the label is a derived level and not
    // the raw difficulty.
    for (int i = 0; i < 4; ++i) {
        auto item = std::make_shared<CoachCourseListJsonObject::Data>();
        item->difficulty = "6";
        course->data.push_back(item);
    }
    configure().SetCoachCourseListFromAI(course);
    EXPECT_EQ(home->textTrainingLevel->text(), "Level 4");

    // A listener from elsewhere joins before the count is taken. Deactivating the home must then
    // lower the count by exactly one, its own, and leave this token in place.
    const auto other = configure().OnPlayersUpdated.Add([] {});
    const auto before = configure().OnPlayersUpdated.Count();
    home->gameObject().SetActive(false);
    EXPECT_EQ(configure().OnPlayersUpdated.Count(), before - 1);
    EXPECT_TRUE(configure().OnPlayersUpdated.Contains(other));
    // Here the home was the only listener, so none may remain.
    EXPECT_EQ(configure().OnCoachCourseListFromAIUpdated.Count(), 0u);
}

} // namespace
