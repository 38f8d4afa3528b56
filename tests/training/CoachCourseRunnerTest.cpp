/*
 * Drives a coach course from its list through the countdown into the games and on to its end, and
 * checks what each step loads, marks, shows and logs. Tests build a course from short item rows,
 * start it, and act through button taps or CoachHandler's own calls. Load counts and toasts reveal
 * steps that a look at the loaded scenes alone would miss. Course data is shared with the runner,
 * so a test that keeps the pointer can read the finished marks afterwards.
 */
#include "screens/training/CoachCourseCountdownHandler.h"
#include "screens/training/CoachCourseListCellHandler.h"
#include "screens/training/CoachHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/CoachFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::CoachHandler;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// The part before the colon names the scene. It is needed because the list and the countdown use
// the same object paths, such as "/Canvas/Panel/Button_Start", and can only be told apart by
// scene.
constexpr const char* kListContent = "CoachCourseList:/Canvas/Panel/List/Content";
constexpr const char* kListStart = "CoachCourseList:/Canvas/Panel/Button_Start";
constexpr const char* kListCancel = "CoachCourseList:/Canvas/Panel/Button_Cancel";
constexpr const char* kCountdownStart = "CoachCourseCountdown:/Canvas/Panel/Button_Start";
constexpr const char* kCountdownCancel = "CoachCourseCountdown:/Canvas/Panel/Button_Cancel";
constexpr const char* kCountdownSeconds = "CoachCourseCountdown:/Canvas/Panel/Text_Seconds";

class CoachCourseRunnerTest : public support::CoachFixture {
protected:
    struct Cell {
        bool completed;
        std::string name, time, difficulty;
        bool operator==(const Cell&) const = default;
    };

    // Reads the list as the player sees it. Without a list the result is empty, so the comparison
    // in the test fails instead of a null pointer being followed.
    [[nodiscard]] static std::vector<Cell> Cells() {
        std::vector<Cell> cells;
        auto* content = Find(kListContent);
        if (!content) return cells;
        for (auto* child : content->children()) {
            // Destroyed children can still be among the content's children, and counting them
            // would add cells that are on their way out.
            if (child->isDestroyed()) continue;
            auto text = [child](const char* name) {
                return child->Find(name)->GetComponent<engine::ui::Text>()->text();
            };
            // Completed means that one mark is shown and the other hidden. If both were visible
            // the cell would read as not completed and the comparison would expose it.
            cells.push_back({child->Find("Image_Completed")->activeSelf() &&
                                 !child->Find("Image_Incomplete")->activeSelf(),
                             text("Text_GameName"), text("Text_Time"), text("Text_Difficulty")});
        }
        return cells;
    }

    // From the list's start button through the countdown's own end into the next game.
    void StartFromListAndWaitForGame() {
        Tap(kListStart);
        ASSERT_TRUE(IsLoaded("CoachCourseCountdown"));
        // Eleven seconds outlast the countdown, which shows 9 point something right after it
        // opens.
        RunSeconds(11);
    }
    // The game's time is up: its result screen opens and the game's scene goes, as the game's switch does.
    void EndGame(const std::string& game) {
        engine::SceneManager::LoadScene("TrainingResult", engine::LoadSceneMode::Additive);
        engine::SceneManager::UnloadSceneAsync(game);
        RunFrames(1);
    }
    // The result screen's continue, then the countdown runs out.
    void ContinueFromResult() {
        CoachHandler::Instance()->StartNextCourseWithCoroutine();
        RunSeconds(11);
    }

    // Both the scene and the handler instance have to be gone; either one left behind would mean
    // coach mode is still partly alive.
    [[nodiscard]] bool CoachEnded() const {
        return !IsLoaded("Coach") && CoachHandler::Instance() == nullptr;
    }
};

TEST_F(CoachCourseRunnerTest, ListShowsEveryItemWithItsMarkNameMinutesAndDifficulty) {
    // A row holds the game, minutes, difficulty and finished mark, and optionally a false that
    // takes the item out of the AI selection. The list shows bm07 in spite of that false.
    StartCourse(Course({{"bm03", "5", "2", "0"}, {"bm05", "10", "3", "1"}, {"bm07", "3", "1", "0", false}}));
    ASSERT_TRUE(IsLoaded("CoachCourseList"));
    EXPECT_THAT(Cells(), ElementsAre(Cell{false, "猜拳顏色", "5 分鐘", "難度 2"},
                                     Cell{true, "顏色文字", "10 分鐘", "難度 3"},
                                     Cell{false, "雲朵順序", "3 分鐘", "難度 1"}));
    // The index counts from one: it is 1 for data[0], the first open item here.
    EXPECT_EQ(CoachHandler::Instance()->currentActiveIndex(), 1);
}

TEST_F(CoachCourseRunnerTest, FinishedCourseGoesStraightToTheHandOffOrTheToast) {
    struct Case {
        const char* what;
        std::vector<std::string> installed;
        bool handOff;
    };
    const Case cases[] = {{"launcher installed", {kLauncher}, true}, {"no launcher", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Set before the course starts, because a course with every item finished goes to its end
        // without waiting for a tap.
        bridge().installedApps = c.installed;
        StartCourse(Course({{"bm03", "5", "2", "1"}, {"bm05", "5", "2", "1"}}));
        RunFrames(5);
        // The load count also catches a list that opened and closed again within the five frames,
        // which the check on the next line would not see.
        EXPECT_EQ(LoadsOf("CoachCourseList"), 0);
        EXPECT_FALSE(IsLoaded("CoachCourseList"));
        EXPECT_EQ(IsLoaded("CoachExtraApplication"), c.handOff);
        EXPECT_EQ(Toasts(),
                  c.handOff ? std::vector<std::string>{} : std::vector<std::string>{"沒有安裝 Movarix 桌布"});
        EXPECT_TRUE(CoachEnded());
    }
}

TEST_F(CoachCourseRunnerTest, CoursePlaysEachOpenAIItemThroughTheCountdownAndThenFinishes) {
    // The pointer is kept because the runner writes its finished marks into this same data, where
    // the test reads them back.
    auto course = Course({{"bm03", "5", "2", "0"}, {"bm05", "10", "3", "0"}, {"bm07", "3", "1", "0", false}});
    StartCourse(course);
    StartFromListAndWaitForGame();
    EXPECT_EQ(LoadsOf("bm03"), 1);
    EXPECT_FALSE(IsLoaded("CoachCourseCountdown"));
    auto* bm03 = assets().FindGameData("bm03");
    EXPECT_EQ(bm03->timeLevel, 5);
    EXPECT_EQ(bm03->difficultyLevel, 2);
    EXPECT_TRUE(bm03->IsAIRecommended);
    EXPECT_EQ(CoachHandler::Instance()->currentActiveIndex(), 1);
    EXPECT_EQ(CoachHandler::Instance()->currentSceneName(), "bm03");

    // Nobody marks these items from outside (a deep link's course): the runner's own mark moves it on.
    EndGame("bm03");
    ContinueFromResult();
    EXPECT_FALSE(IsLoaded("TrainingResult"));
    // Still one load: the mark on bm03 made the runner choose the next open item instead of the
    // same game again.
    EXPECT_EQ(LoadsOf("bm03"), 1);
    EXPECT_EQ(LoadsOf("bm05"), 1);
    EXPECT_EQ(*course->data[0]->isFinished, "1");
    EXPECT_EQ(assets().FindGameData("bm05")->timeLevel, 10);
    EXPECT_EQ(CoachHandler::Instance()->currentActiveIndex(), 2);

    // Only a non-AI item is left: the course ends, here with the toast as no launcher is installed,
    // without a countdown to a next game that does not come.
    EndGame("bm05");
    // Called directly and followed by five frames instead of eleven seconds, so that a countdown
    // opened by mistake would still be there to be seen.
    CoachHandler::Instance()->StartNextCourseWithCoroutine();
    RunFrames(5);
    EXPECT_FALSE(IsLoaded("CoachCourseCountdown"));
    EXPECT_FALSE(IsLoaded("TrainingResult"));
    EXPECT_EQ(LoadsOf("bm07"), 0);
    EXPECT_EQ(*course->data[1]->isFinished, "1");
    EXPECT_THAT(Toasts(), ElementsAre("沒有安裝 Movarix 桌布"));
    EXPECT_TRUE(CoachEnded());
}

TEST_F(CoachCourseRunnerTest, CompletedCurrentCourseReportsAndStartsTheNextGameDirectly) {
    auto course = Course({{"bm03", "5", "2", "0"}, {"bm05", "4", "1", "0"}});
    StartCourse(course);
    StartFromListAndWaitForGame();
    EndGame("bm03");
    bool ended = false;
    // The flag is passed as a parameter and not captured. A coroutine keeps its parameters in its
    // own frame, while the captures would live in the lambda object, which is gone after this
    // statement. The local flag itself outlives the frames run below.
    host().StartRoutine([](bool& ended) -> engine::Routine {
        auto completed = CoachHandler::Instance()->CompletedCurrentCourse();
        co_await completed;
        ended = true;
    }(ended));
    // Ten frames are far less than a countdown lasts, so bm05 can have loaded by now only if it
    // was started directly.
    RunFrames(10);
    EXPECT_TRUE(ended);
    EXPECT_EQ(LoadsOf("bm05"), 1);
    EXPECT_FALSE(IsLoaded("CoachCourseCountdown"));
    EXPECT_EQ(*course->data[0]->isFinished, "1");
}

TEST_F(CoachCourseRunnerTest, CountdownShowsTwoDecimalsAndItsButtonStartsTheGameOnce) {
    StartCourse(Course({{"bm03", "5", "2", "0"}}));
    Tap(kListStart);
    EXPECT_FALSE(IsLoaded("CoachCourseList"));
    EXPECT_THAT(TextAt(kCountdownSeconds), MatchesRegex("9\\.[0-9][0-9] 秒"));
    // Two seconds take a reading such as 9.98 to 7.98, so the first digit must fall from 9 to 7.
    RunSeconds(2);
    EXPECT_THAT(TextAt(kCountdownSeconds), MatchesRegex("7\\.[0-9][0-9] 秒"));
    Tap(kCountdownStart);
    // Waits past the moment when the countdown would have ended by itself; if the tap had not
    // stopped it, bm03 would load a second time.
    RunSeconds(11);
    EXPECT_EQ(LoadsOf("bm03"), 1);
    EXPECT_FALSE(IsLoaded("CoachCourseCountdown"));
}

TEST_F(CoachCourseRunnerTest, SecondsTextHasTwoDecimals) {
    // 0.5 shows the padding to two decimals. The value just below zero is clamped to "0.00", so a
    // last frame that overshoots the end never displays a negative time.
    const std::pair<double, const char*> cases[] = {
        {10, "10.00"}, {9.98, "9.98"}, {0.5, "0.50"}, {-0.01, "0.00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Common::CoachCourseCountdownHandler::SecondsText(seconds), text);
}

TEST_F(CoachCourseRunnerTest, CancelInTheListOrTheCountdownEndsCoachMode) {
    // Each case lists the taps in order; the countdown's cancel button exists only after the
    // list's start button was tapped.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"list", {kListCancel}},
        {"countdown", {kListStart, kCountdownCancel}},
    };
    for (const auto& [where, taps] : cases) {
        SCOPED_TRACE(where);
        Restart();
        StartCourse(Course({{"bm03", "5", "2", "0"}}));
        for (const char* tap : taps)
            Tap(tap);
        // Long enough for a countdown that survived the cancel to run out and load bm03, which the
        // last check would then report.
        RunSeconds(11);
        EXPECT_TRUE(CoachEnded());
        EXPECT_FALSE(IsLoaded("CoachCourseList"));
        EXPECT_FALSE(IsLoaded("CoachCourseCountdown"));
        EXPECT_EQ(LoadsOf("bm03"), 0);
    }
}

TEST_F(CoachCourseRunnerTest, DebugModeZeroesTheTimeOfACourseStartButNotOfAReplay) {
    StartCourse(Course({{"bm03", "5", "2", "0"}}));
    // Set after the course has started but before the list's start button is tapped, so the flag
    // takes effect when the game's time is handed over: 5 becomes 0.
    CoachHandler::Instance()->IsDebugMode = true;
    StartFromListAndWaitForGame();
    auto* bm03 = assets().FindGameData("bm03");
    EXPECT_EQ(bm03->timeLevel, 0);

    // Overwrites the difficulty with a value the course does not hold, so finding 2 later proves
    // that the replay wrote the course's settings again.
    bm03->difficultyLevel = 9;
    EndGame("bm03");
    CoachHandler::Instance()->AgainCurrentCourseWithCoroutine("bm03");
    RunFrames(6);
    EXPECT_FALSE(IsLoaded("TrainingResult"));
    // One load from the course start and one from the replay, which after six frames cannot have
    // gone through a countdown.
    EXPECT_EQ(LoadsOf("bm03"), 2);
    EXPECT_EQ(bm03->timeLevel, 5);
    EXPECT_EQ(bm03->difficultyLevel, 2);
}

TEST_F(CoachCourseRunnerTest, DamagedItemsAreLoggedAndNeverStopTheCourse) {
    support::LogCapture log;
    auto* bm03 = assets().FindGameData("bm03");
    // Starting values that the course does not contain. The time text "abc" and the empty
    // difficulty text must leave them alone, so 7 and 3 are expected again after the game has
    // loaded.
    bm03->timeLevel = 7;
    bm03->difficultyLevel = 3;
    // An item without a game, one with texts that are no numbers, a replay of a game not in the course.
    StartCourse(Course({{nullptr, "5", "2", "0"}, {"bm03", "abc", "", "0"}}));
    StartFromListAndWaitForGame();
    EXPECT_EQ(LoadsOf("bm03"), 1);
    EXPECT_EQ(bm03->timeLevel, 7);
    EXPECT_EQ(bm03->difficultyLevel, 3);
    EXPECT_TRUE(log.HasError("names no game"));
    EXPECT_TRUE(log.HasError("trainingTime \"abc\" is not a whole number"));

    EndGame("bm03");
    CoachHandler::Instance()->AgainCurrentCourseWithCoroutine("bm05");
    RunFrames(6);
    // A replay of a game outside the course still loads it; the missing item leads to a logged
    // error and not to a refusal.
    EXPECT_EQ(LoadsOf("bm05"), 1);
    EXPECT_TRUE(log.HasError("No course item for bm05"));
}

TEST_F(CoachCourseRunnerTest, LoopingReplaysTheFirstItemOnceEveryItemIsDone) {
    // Both items are finished, which without the second argument would end the course at once.
    // With looping on, the list opens and the first item is played again.
    StartCourse(Course({{"bm03", "5", "2", "1"}, {"bm05", "5", "2", "1"}}), true);
    ASSERT_TRUE(IsLoaded("CoachCourseList"));
    StartFromListAndWaitForGame();
    EXPECT_EQ(LoadsOf("bm03"), 1);
    EXPECT_FALSE(CoachEnded());
}

TEST_F(CoachCourseRunnerTest, IntroButtonOpensTheGuideOverTheList) {
    StartCourse(Course({{"bm03", "5", "2", "0"}}));
    Tap(std::string(kListContent) + "/Cell/Button_GameIntro");
    EXPECT_TRUE(IsLoaded("bm03_guide"));
    // The guide is laid over the list and does not replace it, so the course can go on from there.
    EXPECT_TRUE(IsLoaded("CoachCourseList"));
}

TEST_F(CoachCourseRunnerTest, UnloadingCoachWhileTheCourseStartsLeavesNothingRunning) {
    // Coach has to be loaded first, because the routine below calls through the handler's
    // instance.
    engine::SceneManager::LoadScene(CoachHandler::kSceneName, engine::LoadSceneMode::Additive);
    RunFrames(1);
    bool ended = false;
    host().StartRoutine(
        [](bool& ended, std::shared_ptr<CoachCourseListJsonObject::Root> course) -> engine::Routine {
            auto start = CoachHandler::Instance()->InitializeAndStart(std::move(course), false);
            co_await start;
            ended = true;
        }(ended, Course({{"bm03", "5", "2", "0"}})));
    // No frame runs between starting the routine and asking for the unload, so the scene goes
    // while the start is still under way. The flag then shows that the waiting caller was resumed
    // and not left hanging.
    engine::SceneManager::UnloadSceneAsync(CoachHandler::kSceneName);
    RunFrames(5);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(CoachEnded());
    EXPECT_FALSE(IsLoaded("CoachCourseList"));
}

} // namespace

TEST_F(CoachCourseRunnerTest, AnItemWhoseGameCannotBeLoadedIsSkippedWithAMessageAndTheCourseGoesOn) {
    constexpr const char* kSkipped = "有一個遊戲目前無法開啟，已跳到下一個。";
    constexpr const char* kEnd = "沒有安裝 Movarix 桌布";
    struct Case {
        const char* what;
        std::vector<Item> items;
        int bm03Loads;
        std::vector<std::string> toastsBeforeTheEnd;
    };
    // bm02 has no scene here, as a game that is not there.
    const Case cases[] = {
        {"before a playable game", {{"bm02", "1", "1", "0"}, {"bm03", "1", "1", "0"}}, 1, {kSkipped}},
        {"after it", {{"bm03", "1", "1", "0"}, {"bm02", "1", "1", "0"}}, 1, {}},
        {"nothing playable", {{"bm02", "1", "1", "0"}, {"bm99", "1", "1", "0"}}, 0, {kSkipped, kSkipped}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        support::LogCapture log;
        auto course = Course(c.items);
        StartCourse(course);
        // The helper requires the countdown even when nothing is playable: a game that cannot be
        // loaded is discovered when the countdown hands over, not when the list is shown.
        StartFromListAndWaitForGame();
        EXPECT_EQ(LoadsOf("bm03"), c.bm03Loads);
        if (c.bm03Loads > 0) {
            EXPECT_EQ(Toasts(), c.toastsBeforeTheEnd);
            EXPECT_EQ(CoachHandler::Instance()->currentSceneName(), "bm03");
            ContinueFromResult();
        }
        EXPECT_TRUE(log.HasError("的遊戲無法載入，跳到下一個課程項目"));
        EXPECT_TRUE(CoachEnded());
        // The end message must be the last toast, after those about skipped games. No launcher is
        // installed here, so the course ends with it and not with the hand-off.
        EXPECT_EQ(Toasts().back(), kEnd);
        // The skipped items stay open: nothing marks a game done that was not played.
        for (const auto& item : course->data)
            if (*item->trainingType != "bm03") {
                EXPECT_EQ(*item->isFinished, "0");
            }
    }
}
