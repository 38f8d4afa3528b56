/*
 * Shows the first-form result screen with a session of bm05 and checks its score texts, progress
 * bar, arrow, way out and save-failure banner. Show loads the screen over Home, injects the game
 * data and waits until the screen reports the save as done, and the widgets are read after that.
 * In coach mode the screen then runs the course handler's routine and closes itself; otherwise it
 * stays until its back button is pressed, which has no effect before the save.
 */
#include "screens/results/V1/TrainingResultSceneHandler.h"

#include "screens/results/ResultScenes.h"

#include "screens/training/CoachHandler.h"
#include "screens/training/ICoachCourseRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "support/ResultSceneFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using Games::Common::V1::TrainingResultSceneHandler;

constexpr const char* kPanel = "TrainingResultV1:/Canvas/ResultPanel/";

// Records the calls it gets instead of changing courses. The pointer has to be set before an
// override runs; the fixture does so right after adding the component.
class Runner : public Common::CoachHandler {
public:
    std::vector<std::string>* calls = nullptr;

    void StartNextCourseWithCoroutine() override { calls->push_back("next"); }
    void AgainCurrentCourseWithCoroutine(const std::string& trainingType) override {
        calls->push_back("again " + trainingType);
    }
    engine::Routine CompletedCurrentCourse() override {
        calls->push_back("completed");
        // Suspends for a frame between the two entries, so the second one appears only if the
        // screen drives this routine to its end.
        co_await engine::NextFrame{};
        calls->push_back("next game loaded");
    }
};

class FirstFormResultSceneTest : public support::ResultSceneFixture {
protected:
    void SetUp() override {
        ResultSceneFixture::SetUp();
        engine::SceneRegistry::Register("Coach", [this](engine::Scene& scene) {
            scene.CreateRoot("CoachHandler").AddComponent<Runner>().calls = &runnerCalls;
        });
        SceneManager::LoadScene("Home");
        RunFrames(1);
        auto& game = *assets->FindGameData("bm05");
        game.Good = 10;
        game.Excellent = 20;
        game.Superb = 30;
    }

    TrainingResultSceneHandler& Show(GameDataScriptableObject& game) {
        SceneManager::LoadScene(SceneNames::kFirstFormTrainingResult, engine::LoadSceneMode::Additive);
        RunFrames(1);
        auto& screen = *SceneManager::FindObjectOfType<TrainingResultSceneHandler>();
        screen.InjectGameData(&game);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return screen.IsSaved(); }));
        return screen;
    }

    std::vector<std::string> runnerCalls;
};

struct TotalCase {
    int total;
    const char* comment;
    float progress;
};

// A threshold already earns its own comment: 10 counts as Good, 9 does not. The bar shows the
// total over Superb, so 9 gives 9 / 30 = 0.3 and 30 fills it.
TEST_F(FirstFormResultSceneTest, TheTotalPicksTheCommentAndFillsTheBarTowardTheTopThreshold) {
    // Thresholds Good 10, Excellent 20, Superb 30.
    const TotalCase cases[] = {
        {9, "不錯喔", 0.3f}, {10, "很好喔", 1.0f / 3}, {20, "非常好", 2.0f / 3}, {30, "太棒了", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        auto& game = Bm05Session(1, 0);
        game.ans_level.front().answerElementList.front().score = c.total;
        auto& screen = Show(game);
        EXPECT_EQ(TextAt(std::string(kPanel) + "Text_CurrentTimesScore"), std::to_string(c.total));
        EXPECT_EQ(TextAt(std::string(kPanel) + "Text_Comment"), c.comment);
        EXPECT_NEAR(screen.sliderScoreProgress->value(), c.progress, 1e-5f);
        SceneManager::UnloadSceneAsync(SceneNames::kFirstFormTrainingResult);
        RunFrames(1);
    }
    auto& game = Bm05Session(1, 0);
    // The total cannot be divided by a top threshold of 0, so the bar has to stay empty.
    game.Superb = 0;
    EXPECT_FLOAT_EQ(Show(game).sliderScoreProgress->value(), 0) << "no top threshold";
}

TEST_F(FirstFormResultSceneTest, TheGapShowsItsSizeWithTheArrowOfItsSign) {
    // The sign shows only in the arrow: -3 is written as 3 with the arrow down, and 0 counts as
    // up.
    const std::pair<int, std::pair<const char*, const char*>> cases[] = {{-3, {"3", "result_arrow_down"}},
                                                                         {0, {"0", "result_arrow_up"}}};
    for (const auto& [gap, shown] : cases) {
        auto& game = Bm05Session(1, 0);
        game.scoreGap = gap;
        auto& screen = Show(game);
        EXPECT_EQ(TextAt(std::string(kPanel) + "Text_BetterOrWorseScore"), shown.first) << gap;
        EXPECT_EQ(screen.imageBetterOrWorse->sprite(), shown.second) << gap;
        SceneManager::UnloadSceneAsync(SceneNames::kFirstFormTrainingResult);
        RunFrames(1);
    }
}

TEST_F(FirstFormResultSceneTest, InCoachModeItGoesOnWithTheCourseAndClosesItself) {
    SceneManager::LoadScene("Coach", engine::LoadSceneMode::Additive);
    RunFrames(1);
    Show(Bm05Session(2, 0));
    ASSERT_TRUE(RunUntil([] { return !SceneManager::IsLoaded(SceneNames::kFirstFormTrainingResult); }));
    EXPECT_EQ(runnerCalls, (std::vector<std::string>{"completed", "next game loaded"}));
    // Closing the result screen must leave the coach handler in place for the rest of the course.
    EXPECT_NE(Common::CoachHandler::Instance(), nullptr);
}

TEST_F(FirstFormResultSceneTest, OutsideCoachModeItStaysAndItsBackButtonLeavesOnceAfterTheSave) {
    SceneManager::LoadScene(SceneNames::kFirstFormTrainingResult, engine::LoadSceneMode::Additive);
    RunFrames(1);
    auto& screen = *SceneManager::FindObjectOfType<TrainingResultSceneHandler>();
    ASSERT_TRUE(TapAt("TrainingResultV1:/Canvas/Button_Back"));
    RunFrames(3);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kFirstFormTrainingResult)) << "no leaving before the save";

    screen.InjectGameData(&Bm05Session(2, 0));
    ASSERT_TRUE(RunUntil([&] { return screen.IsSaved(); }));
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kFirstFormTrainingResult));
    // Forgets the operations so far, so the count at the end covers only what follows the save.
    operations.clear();
    ASSERT_TRUE(TapAt("TrainingResultV1:/Canvas/Button_Back"));
    // The second request arrives right after the tap and must not load Root again.
    screen.OnReturnButtonClicked();
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("Root"); }));
    RunFrames(3);
    EXPECT_FALSE(SceneManager::IsLoaded(SceneNames::kFirstFormTrainingResult));
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "load Root"), 1);
}

} // namespace

TEST_F(FirstFormResultSceneTest, AReportThatCannotBeWrittenIsToldOnTheScreen) {
    // A file where the report's folder should be: the record is written, the report cannot be.
    const std::filesystem::path reports = SystemUtility::CSVFilePath();
    std::filesystem::remove_all(reports);
    ASSERT_TRUE(engine::AtomicFile::Write(reports.parent_path(), "in the way"));

    // Show itself expects IsSaved, so a failed report does not keep the session from counting as
    // saved.
    Show(Bm05Session(1, 0));

    const auto* banner = SceneManager::Find("TrainingResultV1:/Canvas/Panel_SaveFailed");
    ASSERT_NE(banner, nullptr);
    // Existence alone proves nothing to the player; the banner also has to be switched on.
    EXPECT_TRUE(banner->activeSelf());
}
