#include "screens/results/V2/TrainingResultSceneHandler.h"

#include "screens/results/ResultScenes.h"

#include "core/FileStorageManager.h"
#include "core/SystemUtility.h"
#include "framework/widgets/CircleFillHandler.h"
#include "framework/widgets/QuarterCircleFillHandler.h"
#include "screens/training/CoachHandler.h"
#include "screens/training/ICoachCourseRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"

#include "core/SceneNames.h"
#include "support/ResultSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ability = SystemUtility::TrainingAbilityType;
using engine::SceneManager;
using Games::Common::V2::TrainingResultSceneHandler;

// Both prefixes have the form scene, colon, object path and end in a slash, so a child's name can
// be appended directly: kAbility + "Memory" + "/Text_Score".
constexpr const char* kScore = "TrainingResult:/Canvas/ScorePanel/";
constexpr const char* kAbility = "TrainingResult:/Canvas/AbilityPanel/";

// The coach runner's stand-in: it records the result screen's calls.
class StandInRunner : public Common::CoachHandler {
public:
    // Not owned. The scene builder in SetUp points it at the fixture's runnerCalls right after
    // adding the component, and it has to be set before a method below runs.
    std::vector<std::string>* calls = nullptr;

    void StartNextCourseWithCoroutine() override { calls->push_back("next"); }
    void AgainCurrentCourseWithCoroutine(const std::string& trainingType) override {
        calls->push_back("again " + trainingType);
    }
    // The co_return makes this a coroutine, as the Routine return type requires; it ends without
    // waiting for a frame.
    engine::Routine CompletedCurrentCourse() override {
        calls->push_back("completed");
        co_return;
    }
};

// Home is the scene the tests start from, and the result screen is loaded on top of it. The Coach
// scene is registered here but loaded only by OpenCoach, so a test is outside coach mode unless it
// calls that.
class TrainingResultSceneTest : public support::ResultSceneFixture {
protected:
    void SetUp() override {
        ResultSceneFixture::SetUp();
        // The builder hands each new runner the same list, so calls from coach scenes loaded one
        // after another end up in runnerCalls until a test clears it.
        engine::SceneRegistry::Register("Coach", [this](engine::Scene& scene) {
            scene.CreateRoot("CoachHandler").AddComponent<StandInRunner>().calls = &runnerCalls;
        });
        SceneManager::LoadScene("Home");
        RunFrames(1);
    }

    TrainingResultSceneHandler& Open() {
        // Additive loading keeps the scenes already open, which coach mode depends on: the runner
        // lives in its own scene and has to stay alive under the result screen.
        SceneManager::LoadScene(SceneNames::kTrainingResult, engine::LoadSceneMode::Additive);
        RunFrames(1);
        return *SceneManager::FindObjectOfType<TrainingResultSceneHandler>();
    }

    // Opens the screen, hands it the session and runs until every step is done.
    TrainingResultSceneHandler& ShowSession(GameDataScriptableObject& game) {
        auto& screen = Open();
        screen.InjectGameData(&game);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a timeout the caller still gets the screen and goes on with its
        // own checks.
        EXPECT_TRUE(RunUntil([&] { return screen.IsCompleted(); }));
        return screen;
    }

    void OpenCoach() {
        SceneManager::LoadScene("Coach", engine::LoadSceneMode::Additive);
        RunFrames(1);
        // A runner instance is what the tests take as coach mode. A failure here ends just this
        // helper, not the test that called it.
        ASSERT_NE(Common::CoachHandler::Instance(), nullptr);
    }

    std::vector<std::string> runnerCalls;
};

// Follows one session of 6 questions, 5 of them right, through the whole screen: score and grade,
// comparison with the last session, minutes, ability gauges, brain age, files and course lists.
TEST_F(TrainingResultSceneTest, ASessionIsSavedGradedAndShownWithAbilitiesBrainAgeAndTheDaysMinutes) {
    // The default player falls in bracket "9", so the average is 50. This session's 50 reaches it
    // and gets an A, while the last session's 40 is below it and gets a C. The neighbouring rows
    // would give other letters if the wrong one were picked.
    StoreNorm("bm05", {{"8", "10"}, {"9", "50"}, {"10", "90"}});
    // Earlier sessions: reaction 50 of 100 (radar 10), memory 25 of 100 (radar 5), bm05 twice.
    StoreReport({Session("bm01", Ability::Reaction, 50), Session("bm10", Ability::Memory, 25),
                 Session("bm05", Ability::Cognition, 30, 600), Session("bm05", Ability::Cognition, 40, 600)});
    // 13 minutes left less the 3 played gives 10. Of the goal of 30 that leaves 20 done, and 20 /
    // 30 fills the circle to 66.67 percent.
    configure().SetDailyGoalMinutes(30);
    configure().SetDailyRemainingMinutes(13);
    // The test keeps its own pointer to the item, because the screen replaces the local list later
    // and the mark could no longer be looked up there.
    auto played = std::make_shared<CoachCourseListJsonObject::Data>(
        CoachCourseListJsonObject::Data{"bm05", "3", "1", "0", true});
    auto list = std::make_shared<CoachCourseListJsonObject::Root>();
    list->data = {played};
    configure().SetCoachCourseListFromAI(list);
    configure().CoachCourseListFromLocalRecommended = list;

    auto& screen = ShowSession(Bm05Session(5, 1));

    EXPECT_EQ(TextAt("TrainingResult:/Canvas/Text_GameName"), "顏色文字");
    EXPECT_EQ(TextAt(std::string(kScore) + "Text_CurrentScore"), "本次分數 50（A）");
    EXPECT_EQ(TextAt(std::string(kScore) + "Text_CurrentScoreIntro"), "共 6 題，答對 5 題");
    // bm05 is stored twice, with 30 and then 40. The later entry is the one shown, and the session
    // just played must not count as its own predecessor.
    EXPECT_EQ(TextAt(std::string(kScore) + "Text_PrivousScore"), "上次分數 40（C）");
    EXPECT_EQ(TextAt(std::string(kScore) + "Text_TargetMinutesRemeningToday"), "10");
    EXPECT_EQ(TextAt(std::string(kScore) + "Text_RemainingMinutes"), "今天還要訓練 10 分鐘");
    EXPECT_NEAR(screen.circleFillTargetMinutesRemeningToday->fillValue, 66.67f, 0.01f);

    // Expected values of one ability: its points and letter as texts, and the fill of its quarter
    // circle in percent. A stored 50 of 100 gives 10 points and a fill of 50; abilities without a
    // stored session stay at 0.
    struct Gauge {
        const char* name;
        const char* score;
        float fill;
        const char* letter;
    };
    // Letters come from the score row: reaction 50 is at the average, the others below it.
    const Gauge gauges[] = {{"Reflexes", "10", 50, "A"},
                            {"Concentration", "0", 0, "C"},
                            {"Memory", "5", 25, "C"},
                            {"Logic", "0", 0, "C"}};
    // Has to keep the order of gauges, since the loop pairs the two arrays by index.
    const KORVANTIS_UIPackage::QuarterCircleFillHandler* handlers[] = {
        screen.quarterCircleReflexes, screen.quarterCircleConcentration, screen.quarterCircleMemory,
        screen.quarterCircleLogic};
    for (std::size_t i = 0; i < std::size(gauges); ++i) {
        SCOPED_TRACE(gauges[i].name);
        EXPECT_EQ(TextAt(std::string(kAbility) + gauges[i].name + "/Text_Score"), gauges[i].score);
        EXPECT_EQ(TextAt(std::string(kAbility) + gauges[i].name + "/Text_Level"), gauges[i].letter);
        EXPECT_FLOAT_EQ(handlers[i]->fillValue, gauges[i].fill);
    }
    EXPECT_EQ(TextAt(std::string(kAbility) + "Text_ComplexAbilityScore"), "7");
    EXPECT_EQ(TextAt(std::string(kAbility) + "Text_BrainAges"), "腦年齡 33 歲");

    // Saved: the record file, the new history row, and the played item marked in both shared lists.
    const auto record =
        FileStorageManager().PlayerFolder(configure(), SystemUtility::TRAINING_JSONFilePath());
    // Fatal, because the path is dereferenced in the next check.
    ASSERT_TRUE(record);
    // Counts the entries by walking from the first to the end iterator: exactly one record file
    // may have been written for the session.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(*record), std::filesystem::directory_iterator()),
        1);
    // The row carries the 180 seconds, 6 questions, 5 right answers, 5 / 6 as a percentage and the
    // score 50. On a mismatch the whole report is printed.
    EXPECT_NE(FileStorageManager()
                  .ReadCSVFileToString(configure())
                  .find("bm05,2026-03-15 10:00:00,180,1,6,5,83.33333%,50"),
              std::string::npos)
        << FileStorageManager().ReadCSVFileToString(configure());
    // Both lists share this one item, so a single check covers them.
    EXPECT_EQ(played->isFinished, "1");

    // The screen's own list was refreshed with the guest course; outside coach mode the coach buttons
    // stay hidden, the continue button now usable.
    ASSERT_TRUE(configure().CoachCourseListFromLocalRecommended);
    EXPECT_EQ(configure().CoachCourseListFromLocalRecommended->data.front()->trainingType, "bm01");
    EXPECT_TRUE(SceneManager::Find("TrainingResult:/Canvas/RecommendedTrainingList/Tile_0")->activeSelf());
    EXPECT_TRUE(screen.buttonContinueTraining->interactable());
    // Find also returns objects that are switched off, so hidden is checked through activeSelf and
    // not by a null result.
    EXPECT_FALSE(SceneManager::Find("TrainingResult:/Canvas/CoachButtons")->activeSelf());
}

// Presses come at three stages: before the session is there, after it is handed over but before a
// frame has run, and after completion. The first two must leave no trace, and of the three presses
// in the last stage one may act.
TEST_F(TrainingResultSceneTest, ButtonsWaitForTheSaveAndActOnce) {
    auto& screen = Open();
    EXPECT_FALSE(screen.IsSaved());
    screen.OnButtonAgainClicked();
    screen.InjectGameData(&Bm05Session(2, 0));
    // No frame has run since the session was injected, so the save can't have been completed yet.
    screen.OnButtonAgainClicked();
    ASSERT_TRUE(RunUntil([&] { return screen.IsCompleted(); }));
    // Two more frames give a wrongly remembered press the time to close the screen before the next
    // check.
    RunFrames(2);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kTrainingResult))
        << "a press before the save does nothing";

    // Drops what was recorded while opening, so the final comparison sees just the effects of the
    // presses below.
    operations.clear();
    // Outside coach mode continue and back do nothing and leave the other buttons usable.
    screen.OnButtonContinueTrainingClicked();
    screen.OnButtonBackClicked();
    ASSERT_TRUE(TapAt("TrainingResult:/Canvas/Button_Again"));
    TapAt("TrainingResult:/Canvas/Button_Again");
    // Calls the handler directly, since a button that no longer takes taps would hide a missing
    // guard in the handler itself. The result of the second tap is ignored for the same reason: it
    // may or may not land.
    screen.OnButtonAgainClicked();
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(SceneNames::kTrainingResult); }));
    RunFrames(2);
    // One load and one unload for three presses, and in this order: the game is loaded before the
    // result screen goes away.
    EXPECT_EQ(operations, (std::vector<std::string>{"load bm05", "unload TrainingResult"}));
}

TEST_F(TrainingResultSceneTest, InCoachModeTheButtonsCallTheRunner) {
    // The runner calls one button must cause, and whether a coach runner still exists afterwards.
    struct ButtonCase {
        const char* button;
        std::vector<std::string> calls;
        bool coachModeAfter;
    };
    // "completed" is in none of the lists, so a call to CompletedCurrentCourse, while showing the
    // session or on a press, fails the comparison. Back makes no runner call but ends coach mode.
    const ButtonCase cases[] = {
        {"Button_ContinueTraining", {"next"}, true},
        {"Button_Again", {"again bm05"}, true},
        {"Button_Back", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        OpenCoach();
        // Cleared before the session is shown, so calls made while showing it are compared too.
        runnerCalls.clear();
        auto& screen = ShowSession(Bm05Session(1, 1));
        EXPECT_TRUE(SceneManager::Find("TrainingResult:/Canvas/CoachButtons")->activeSelf());
        // The again button sits directly on the canvas because it also works outside coach mode;
        // the other two are below CoachButtons, for example
        // "TrainingResult:/Canvas/CoachButtons/Button_Back".
        const std::string path = std::string("TrainingResult:/Canvas/") +
                                 (std::string(c.button) == "Button_Again" ? "" : "CoachButtons/") + c.button;
        ASSERT_TRUE(TapAt(path));
        // A second press right after the first. It must add no call: continue still gives one
        // "next", and after back or again there is none.
        screen.OnButtonContinueTrainingClicked();
        RunFrames(3);
        EXPECT_EQ(runnerCalls, c.calls);
        EXPECT_EQ(Common::CoachHandler::Instance() != nullptr, c.coachModeAfter);
        // Back to Home, so that the next button gets a new coach scene and a new result screen.
        SceneManager::LoadScene("Home");
        RunFrames(2);
    }
}

// One reason for missing grades. The norm rows are pairs of bracket and average, both as text, so
// that an average that can't be read can be stored; no birthday stands for a guest.
struct NeutralCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> norm;
    std::optional<std::string> birthday;
    // Without the player's age the screen says once why there are no grades, instead of dashes.
    bool ageKnown;
};

// With the age known but no usable average the letters become "-". Without the age the letters are
// hidden and a note is shown instead. Points, course list, finished mark and continue button must
// come out the same in all four cases.
TEST_F(TrainingResultSceneTest, WithoutAUsableNormTheLettersAreNeutralAndEveryStepStillRuns) {
    const NeutralCase cases[] = {
        {"no row for the player's bracket", {{"8", "10"}, {"10", "90"}}, kBirthday, true},
        {"an average that is no whole number", {{"9", "fifty"}}, kBirthday, true},
        {"an unreadable birthday", {{"9", "50"}}, "not a date", false},
        {"a guest without a birthday", {{"9", "50"}}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreNorm("bm05", c.norm);
        // Works on a copy of the current player, which counts once it is set again.
        auto player = *configure().CurrentPlayer();
        player.birthday = c.birthday;
        configure().SetCurrentPlayer(player);
        // Stored anew in each round: the round before saved a bm05 session, which would otherwise
        // show up as a last score.
        StoreReport({Session("bm01", Ability::Reaction, 50)});
        // A new item each time, since the previous one is already marked as finished.
        auto played = std::make_shared<CoachCourseListJsonObject::Data>(
            CoachCourseListJsonObject::Data{"bm05", "1", "1", "0", false});
        configure().CoachCourseListFromLocalRecommended = std::make_shared<CoachCourseListJsonObject::Root>();
        configure().CoachCourseListFromLocalRecommended->data = {played};

        auto& screen = ShowSession(Bm05Session(3, 0));
        EXPECT_EQ(TextAt(std::string(kScore) + "Text_CurrentScore"),
                  c.ageKnown ? "本次分數 30（-）" : "本次分數 30");
        EXPECT_EQ(TextAt(std::string(kScore) + "Text_PrivousScore"), "還沒有上次分數")
            << "bm05's first session";
        const auto* level = SceneManager::Find(std::string(kAbility) + "Reflexes/Text_Level");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->activeSelf(), c.ageKnown);
        if (c.ageKnown) {
            EXPECT_EQ(TextAt(std::string(kAbility) + "Reflexes/Text_Level"), "-");
        }
        const auto* note = SceneManager::Find(std::string(kAbility) + "Text_GradesNeedAge");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->activeSelf(), !c.ageKnown);
        // The points don't depend on the norm: reaction 50 of 100 gives 10 even where no letter
        // can be given.
        EXPECT_EQ(TextAt(std::string(kAbility) + "Reflexes/Text_Score"), "10");
        EXPECT_TRUE(screen.buttonContinueTraining->interactable());
        EXPECT_EQ(played->isFinished, "1");
        EXPECT_TRUE(
            SceneManager::Find("TrainingResult:/Canvas/RecommendedTrainingList/Tile_0")->activeSelf());
        // Closes the screen before the next round, because Open looks the handler up by type and
        // could find the old one. The frame after it lets the unload take effect.
        SceneManager::UnloadSceneAsync(SceneNames::kTrainingResult);
        RunFrames(1);
    }
}

} // namespace

// Blocks first no folder, then the one for the records, then the one for the report, and checks
// the warning banner and the minutes. Either failure shows the banner, but only a missing record
// keeps the minutes from being counted.
TEST_F(TrainingResultSceneTest, AnyFileOfTheSaveThatCannotBeWrittenIsToldOnTheScreen) {
    // The banner is part of the result scene, so it can't be found before that is loaded. Later it
    // exists in each round and is switched on or off.
    EXPECT_EQ(SceneManager::Find("TrainingResult:/Canvas/Panel_SaveFailed"), nullptr);
    const struct {
        const char* name;
        std::string blockedFolder;
    } cases[] = {
        {"saved whole", {}},
        {"no record", SystemUtility::TRAINING_JSONFilePath()},
        // The record is on disk; the report, which the scores are read back from, is not.
        {"no report", SystemUtility::CSVFilePath()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again each round, because a saved session has taken 3 minutes off.
        configure().SetDailyRemainingMinutes(10);
        if (!c.blockedFolder.empty()) {
            // A file where the folder should be: nothing can be written below it.
            std::filesystem::remove_all(c.blockedFolder);
            // For a path that ends in a separator, parent_path gives the same folder without it:
            // "a/b/" becomes "a/b". The blocking file therefore takes the folder's own name, which
            // is free after remove_all. Without the final separator it would name the folder
            // above.
            ASSERT_TRUE(engine::AtomicFile::Write(std::filesystem::path(c.blockedFolder).parent_path(),
                                                  "in the way"));
        }
        ShowSession(Bm05Session(3, 0));
        const auto* banner = SceneManager::Find("TrainingResult:/Canvas/Panel_SaveFailed");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->activeSelf(), !c.blockedFolder.empty());
        EXPECT_EQ(TextAt("TrainingResult:/Canvas/Panel_SaveFailed/Text_SaveFailed"),
                  "這次的訓練紀錄沒有存好，請告訴照顧您的人。");
        // The minutes count with the record: a session without one is not counted.
        const bool recordSaved = c.blockedFolder != SystemUtility::TRAINING_JSONFilePath();
        // 10 - 3 = 7 once the record is on disk, even if the report failed; without the record it
        // stays at 10.
        EXPECT_EQ(TextAt(std::string(kScore) + "Text_RemainingMinutes"),
                  recordSaved ? "今天還要訓練 7 分鐘" : "今天還要訓練 10 分鐘");
        SceneManager::UnloadSceneAsync(SceneNames::kTrainingResult);
        RunFrames(1);
        // Takes the blocking file away, so the next case is blocked at its own folder alone.
        if (!c.blockedFolder.empty())
            std::filesystem::remove(std::filesystem::path(c.blockedFolder).parent_path());
    }
}
