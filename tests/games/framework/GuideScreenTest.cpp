/*
 * Drives the guide scene of a test game in its two forms, one with sliders and one with rows of
 * stars, and compares the widgets with the asset behind them. The guide and game builders share
 * the fixture's one asset, so a value chosen in the guide can be followed into the game. Slider
 * moves reach the asset at once, while star choices wait in the manager until OK. Asset fields and
 * switches have to be set before OpenGuide, because the load builds the guide from them.
 */
#include "framework/games/SliderGuideManager.h"
#include "framework/games/StarBoardGuideManager.h"

#include "support/GameSessionFixture.h"
#include "support/TestGame.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Games::Common::SliderGuideManager;
using Games::Common::StarBoardGuideManager;

class GuideScreen : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        data = MakeGameData("bm99");
        data->defaulTime = 3;
        data->defaulDifficulty = 2;
        // The builders run at load time, not here, so they see the switches as a test has left
        // them by then; StarBoard can still set stars after this SetUp.
        engine::SceneRegistry::Register(
            "bm99", [this](engine::Scene& scene) { support::BuildTestGame(scene, {.builtIn = data.get()}); });
        engine::SceneRegistry::Register("bm99_guide", [this](engine::Scene& scene) {
            if (stars)
                support::BuildTestStarGuide(scene, data.get(), startFromDefaults);
            else
                support::BuildTestSliderGuide(scene, data.get());
        });
    }
    // The additive load leaves other scenes in place, and the frame lets the guide start before
    // its widgets are touched. Manager has to be the type that the current value of stars builds.
    template <class Manager> Manager& OpenGuide() {
        engine::SceneManager::LoadScene("bm99_guide", engine::LoadSceneMode::Additive);
        RunFrames(1);
        return *engine::SceneManager::FindObjectOfType<Manager>();
    }
    std::unique_ptr<GameDataScriptableObject> data;
    bool stars = false;
    bool startFromDefaults = false;
};

// Disabling an axis narrows its slider to 1..1, so 1 is the only possible value. That 1 must not
// leak into the asset, which keeps 2 and 3 in all three cases.
TEST_F(GuideScreen, ADisabledAxisShowsDashesOnASliderThatCannotMoveAndKeepsTheAsset) {
    const struct {
        bool difficultyEnabled, timeEnabled;
        const char *difficultyText, *timeText;
        float difficultyMax, timeMax;
    } cases[] = {
        {false, true, "--", "3", 1, 10}, {true, false, "2", "--", 10, 1}, {true, true, "2", "3", 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficultyText + std::string(" / ") + c.timeText);
        data->enableChangeDifficulty = c.difficultyEnabled;
        data->enableChangeTime = c.timeEnabled;
        auto& guide = OpenGuide<SliderGuideManager>();
        EXPECT_EQ(guide.difficulty->minValue(), 1);
        EXPECT_EQ(guide.difficulty->maxValue(), c.difficultyMax);
        EXPECT_EQ(guide.time->maxValue(), c.timeMax);
        EXPECT_EQ(guide.txt_difficultyValue->text(), c.difficultyText);
        EXPECT_EQ(guide.txt_timeValue->text(), c.timeText);
        EXPECT_EQ(data->difficultyLevel, 2);
        EXPECT_EQ(data->timeLevel, 3);
        engine::SceneManager::UnloadSceneAsync("bm99_guide");
        RunFrames(1);
    }
}

// Level 4 lies outside the 1..1 slider, which therefore shows 1. Writing that fitted value back
// would turn the course's 4 into 1.
TEST_F(GuideScreen, ACourseValueOutsideADisabledAxisStaysInTheAsset) {
    data->IsAIRecommended = true;
    data->difficultyLevel = 4;
    data->enableChangeDifficulty = false;
    auto& guide = OpenGuide<SliderGuideManager>();
    EXPECT_EQ(guide.difficulty->value(), 1);
    EXPECT_EQ(guide.txt_difficultyValue->text(), "--");
    EXPECT_EQ(data->difficultyLevel, 4);
}

TEST_F(GuideScreen, ASliderMoveIsWrittenAtOnceAndLastsIntoTheGame) {
    auto& guide = OpenGuide<SliderGuideManager>();
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    EXPECT_TRUE(Find("difficultyAdjustmentBoard"));
    guide.time->SetValue(7);
    EXPECT_EQ(data->timeLevel, 7);
    EXPECT_EQ(guide.txt_timeValue->text(), "7");
    ASSERT_TRUE(Tap("btn_cancelDifficultyAdjustmentBoard"));
    EXPECT_FALSE(Find("difficultyAdjustmentBoard"));
    EXPECT_EQ(data->timeLevel, 7);
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene("bm99"));
    RunFrames(2);
    EXPECT_FALSE(IsLoaded("bm99_guide"));
    // The asset holds minutes and the timer seconds, so 7 becomes 420.
    EXPECT_EQ(support::FindTestRuleManager()->systemUIHandler()->remainTimer().count(), 7 * 60);
}

TEST_F(GuideScreen, TheStartButtonActsOnce) {
    int gameLoads = 0;
    const auto token = engine::SceneManager::sceneLoaded().Add([&gameLoads](engine::Scene& scene) {
        if (scene.name() == "bm99") ++gameLoads;
    });
    auto& guide = OpenGuide<SliderGuideManager>();
    ASSERT_TRUE(Tap("btn_start"));
    // A direct call does not go through the button, so the manager itself has to ignore the second
    // request.
    guide.OnStartButtonClicked();
    ASSERT_TRUE(WaitForScene("bm99"));
    RunFrames(3);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_FALSE(IsLoaded("bm99_guide"));
    engine::SceneManager::sceneLoaded().Remove(token);
}

TEST_F(GuideScreen, ARefusedStartLeavesTheGuideReadyForAnotherPress) {
    // Without an entry for bm99 the start cannot load its scene. Clear drops the guide's entry
    // too, which is why it is registered again.
    engine::SceneRegistry::Clear();
    engine::SceneRegistry::Register(
        "bm99_guide", [this](engine::Scene& scene) { support::BuildTestSliderGuide(scene, data.get()); });
    OpenGuide<SliderGuideManager>();
    ASSERT_TRUE(Tap("btn_start"));
    RunFrames(3);
    EXPECT_TRUE(IsLoaded("bm99_guide"));
    engine::SceneRegistry::Register(
        "bm99", [this](engine::Scene& scene) { support::BuildTestGame(scene, {.builtIn = data.get()}); });
    ASSERT_TRUE(Tap("btn_start"));
    EXPECT_TRUE(WaitForScene("bm99"));
}

TEST_F(GuideScreen, InCoachModeTheGuideIsATutorialOnly) {
    EnterCoachMode();
    OpenGuide<SliderGuideManager>();
    EXPECT_FALSE(Find("btn_start"));
    EXPECT_FALSE(Find("btn_difficultyAdjustment"));
    ASSERT_TRUE(Tap("btn_introduction"));
    EXPECT_TRUE(Find("IntroductionCanvas"));
    EXPECT_FALSE(Find("MainCanvas"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_TRUE(Find("MainCanvas"));
    EXPECT_FALSE(Find("IntroductionCanvas"));
}

TEST_F(GuideScreen, OpeningTheGuideAgainShowsTheAssetDefaults) {
    auto& guide = OpenGuide<SliderGuideManager>();
    guide.difficulty->SetValue(8);
    guide.time->SetValue(9);
    engine::SceneManager::UnloadSceneAsync("bm99_guide");
    RunFrames(1);
    // The slider writes left 8 and 9 in the asset, so this second opening has to put the defaults
    // 2 and 3 back.
    auto& again = OpenGuide<SliderGuideManager>();
    EXPECT_EQ(again.difficulty->value(), 2);
    EXPECT_EQ(again.time->value(), 3);
    EXPECT_EQ(data->timeLevel, 3);
}

class StarBoard : public GuideScreen {
protected:
    void SetUp() override {
        GuideScreen::SetUp();
        stars = true;
        // Levels 3 and 5 differ from the defaults 2 and 3, so a test can tell which pair the board
        // took.
        data->IsAIRecommended = true;
        data->difficultyLevel = 3;
        data->timeLevel = 5;
    }
    // Adds one for each star whose image has the guide's lit color, so a grayed row counts as
    // zero.
    static int LitStars(const StarBoardGuideManager& guide, const std::vector<engine::ui::Button*>& row) {
        int lit = 0;
        for (auto* star : row)
            lit += star->gameObject().GetComponent<engine::ui::Image>()->color() == guide.star_default.color;
        return lit;
    }
};

TEST_F(StarBoard, OpeningLightsTheAssetsLevels) {
    auto& guide = OpenGuide<StarBoardGuideManager>();
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    EXPECT_TRUE(Find("difficultyAdjustmentBoard"));
    EXPECT_EQ(LitStars(guide, guide.difficulty_stars), 3);
    EXPECT_EQ(LitStars(guide, guide.time_stars), 5);
}

TEST_F(StarBoard, StepsAndStarsStayInsideTheRange) {
    data->minDifficulty = 2;
    data->maxDifficulty = 4;
    auto& guide = OpenGuide<StarBoardGuideManager>();
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    // From 3, three minus presses stop at 2, five plus presses stop at 4 and one more minus gives
    // 3. A press at a limit must still be accepted by Tap but change nothing.
    const struct {
        engine::ui::Button* StarBoardGuideManager::*button;
        int presses;
        int expected;
    } steps[] = {{&StarBoardGuideManager::difficulty_minus, 3, 2},
                 {&StarBoardGuideManager::difficulty_plus, 5, 4},
                 {&StarBoardGuideManager::difficulty_minus, 1, 3}};
    for (const auto& step : steps) {
        for (int i = 0; i < step.presses; ++i)
            ASSERT_TRUE(Tap(*(guide.*step.button)));
        EXPECT_EQ(guide.currentDifficultyLevel, step.expected);
        EXPECT_EQ(LitStars(guide, guide.difficulty_stars), step.expected);
    }
    // Star numbers start at 1, the row's index at 0. A star outside 2..4 picks the nearest limit:
    // star 1 gives 2, star 10 gives 4.
    const struct { int star, expected; } stars[] = {{1, 2}, {10, 4}, {3, 3}};
    for (const auto& s : stars) {
        ASSERT_TRUE(Tap(*guide.difficulty_stars[static_cast<std::size_t>(s.star - 1)]));
        EXPECT_EQ(guide.currentDifficultyLevel, s.expected) << "star " << s.star;
    }
    EXPECT_EQ(data->difficultyLevel, 3);
}

TEST_F(StarBoard, CancelLeavesTheAssetAndOKWritesTheEnabledAxes) {
    auto& guide = OpenGuide<StarBoardGuideManager>();
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    ASSERT_TRUE(Tap(*guide.time_stars[6]));
    ASSERT_TRUE(Tap("btn_cancelDifficultyAdjustmentBoard"));
    EXPECT_EQ(data->timeLevel, 5);
    EXPECT_FALSE(Find("difficultyAdjustmentBoard"));

    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    // Reopening reads the asset again, so the seventh star chosen before the cancel is no longer
    // lit.
    EXPECT_EQ(LitStars(guide, guide.time_stars), 5);
    ASSERT_TRUE(Tap(*guide.time_stars[6]));
    ASSERT_TRUE(Tap("Button_OK"));
    EXPECT_EQ(data->timeLevel, 7);
    EXPECT_FALSE(Find("difficultyAdjustmentBoard"));
}

TEST_F(StarBoard, ADisabledAxisStaysGrayAndOKWritesOnlyTheOther) {
    data->enableChangeDifficulty = false;
    auto& guide = OpenGuide<StarBoardGuideManager>();
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    EXPECT_EQ(LitStars(guide, guide.difficulty_stars), 0);
    // Whether these two taps are accepted does not matter, so their results are ignored; the color
    // and the asset are checked afterwards.
    Tap(*guide.difficulty_plus);
    Tap(*guide.difficulty_stars[8]);
    EXPECT_EQ(guide.difficulty_plus->gameObject().GetComponent<engine::ui::Image>()->color(),
              guide.gray_plus.color);
    ASSERT_TRUE(Tap(*guide.time_plus));
    // Forces a level that the disabled buttons do not produce. OK has to respect the enabled flag,
    // or this 9 would overwrite the asset's 3.
    guide.currentDifficultyLevel = 9;
    ASSERT_TRUE(Tap("Button_OK"));
    EXPECT_EQ(data->difficultyLevel, 3);
    EXPECT_EQ(data->timeLevel, 6);
}

TEST_F(StarBoard, ABoardStartingFromDefaultsTakesThemOnlyUntilItIsOpened) {
    startFromDefaults = true;
    auto& guide = OpenGuide<StarBoardGuideManager>();
    EXPECT_EQ(guide.currentDifficultyLevel, 2);
    EXPECT_EQ(guide.currentTimeLevel, 3);
    // Until this tap the board holds the defaults 2 and 3; opening it takes the asset's 3 and 5.
    ASSERT_TRUE(Tap("btn_difficultyAdjustment"));
    EXPECT_EQ(guide.currentDifficultyLevel, 3);
    EXPECT_EQ(guide.currentTimeLevel, 5);
}

} // namespace
