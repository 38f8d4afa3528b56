/*
 * Plays the same-or-different picture game through its real scenes, from the guide to the result.
 * Tests tap the view's buttons, read the current pair from the rule manager to know the right
 * answer, and check what is recorded in the shared game data. Time is moved on explicitly, so the
 * swap delay, the hint delay and the countdown can be checked just before and after they fall due.
 * A last test compares localized texts without opening a scene.
 */
#include "games/bm02/Bm02GameEffectHandler.h"
#include "games/bm02/Bm02GameRuleManager.h"
#include "games/bm02/Bm02GameUIHandler.h"
#include "games/bm02/Bm02Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/games/GameText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Games::BM02::Bm02GameEffectHandler;
using Games::BM02::Bm02GameRuleManager;
using Games::BM02::Bm02GameUIHandler;
using Games::BM02::Bm02Scenes;

class Bm02Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        // A fixed seed makes the run of pairs the same each time.
        engine::Random::Seed(4242);
        data = MakeGameData(Bm02Scenes::kGameScene);
        // The hint test sets its own delay before it opens the game.
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm02Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        // Comes after the base teardown, so what that logs is kept off stderr too.
        engine::Log::SetEchoToStderr(true);
    }
    // From the guide's start button to the game's waiting screen.
    void OpenFromGuide() {
        engine::SceneManager::LoadScene(Bm02Scenes::kGuideScene, engine::LoadSceneMode::Additive);
        RunFrames(2);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(Tap("btn_start"));
        ASSERT_TRUE(WaitForScene(Bm02Scenes::kGameScene));
        RunFrames(2);
        ASSERT_FALSE(IsLoaded(Bm02Scenes::kGuideScene));
    }
    // Dereferences the search result at once, as do the two below, so the game scene has to be
    // loaded.
    static Bm02GameRuleManager& Game() {
        return *engine::SceneManager::FindObjectOfType<Bm02GameRuleManager>();
    }
    static Bm02GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm02GameUIHandler>(); }
    static Bm02GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm02GameEffectHandler>();
    }
    // A tap on the button that is right (or wrong) for the pair in play.
    static bool TapAnswer(bool right) {
        // Picks by equality: for a matching pair, right gives Same and wrong gives Different; for
        // a differing pair, right gives Different and wrong gives Same.
        const bool same = Game().topic()->IsSame();
        auto& view = View();
        return Tap(same == right ? *view.Button_Same : *view.Button_Different);
    }
    // Counts recorded answers, right and wrong alike.
    int Answers() const { return data->GetTotalTopicCount(); }

    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm02Game, PlaysFromTheGuideThroughTheStartButtonToTheResult) {
    OpenFromGuide();
    auto& game = Game();
    auto& view = View();
    ASSERT_EQ(data->ans_level.size(), 1u);
    EXPECT_EQ(data->ans_level[0].difficulty, 10);
    EXPECT_TRUE(view.Group_WaitingUI->activeSelf());
    EXPECT_GE(Effect().shownIndex(), 0) << "the first picture waits behind the waiting screen";

    // Before the start button no answer counts, and the answer buttons cannot be reached.
    EXPECT_FALSE(Tap(*view.Button_Same));
    // Calls the rule manager directly, past the unreachable buttons, so its own check before the
    // start is tested too.
    game.CheckAnswer(true);
    EXPECT_EQ(Answers(), 0);

    // Two seconds of waiting make a wrong starting point visible: timed from the waiting screen,
    // the first answer would come out near 2.7 and not 0.7.
    RunSeconds(2);
    ASSERT_TRUE(Tap(*view.Button_Start));
    view.OnStartButtonClicked(); // a second press starts no second countdown
    EXPECT_FALSE(view.Group_WaitingUI->activeSelf());
    EXPECT_EQ(view.Text_Prompt->text(), Bm02GameUIHandler::kPromptFallback);

    // The first picture counts as the same as the one before it.
    RunSeconds(0.7);
    ASSERT_TRUE(Tap(*view.Button_Same));
    EXPECT_FALSE(view.Text_Prompt->gameObject().activeSelf());
    EXPECT_NEAR(data->ans_level[0].answerElementList[0].millisecond, 0.7, 0.05)
        << "timed from the start button, not from the waiting screen";
    EXPECT_TRUE(data->ans_level[0].answerElementList[0].isAnsCorrect);
    EXPECT_EQ(game.fraction(), 10);

    // A second tap within the swap is judged against the next pair, not yet shown, and recorded.
    EXPECT_EQ(Effect().shownIndex(), game.topic()->lastTopicIndex);
    ASSERT_TRUE(TapAnswer(false));
    EXPECT_EQ(Answers(), 2);
    EXPECT_FALSE(data->ans_level[0].answerElementList[1].isAnsCorrect);
    RunSeconds(Bm02GameEffectHandler::kSwapDelay + 0.05);
    EXPECT_EQ(Effect().shownIndex(), game.topic()->currentTopicIndex);

    // With the right and the wrong answer above, these make six answers, four of them right; at 10
    // points each the score is 40.
    for (bool right : {true, true, false, true}) {
        ASSERT_TRUE(TapAnswer(right));
        RunSeconds(Bm02GameEffectHandler::kSwapDelay + 0.05);
    }
    EXPECT_EQ(Answers(), 6);
    EXPECT_EQ(data->GetTotalAnswerCorrectCount(), 4);
    EXPECT_EQ(game.fraction(), 40);
    EXPECT_EQ(TextOf("txt_totalFraction"), "40");

    // Saves a picture only when the variable names a folder; otherwise the test leaves no file.
    if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
        engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm02_topic.png", 1024, 768);

    // Waits longer than the countdown, which the next test finds finished after 60.5 seconds.
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 70));
    RunFrames(3);
    ASSERT_NE(ResultProbe(), nullptr);
    // Compares addresses: the result scene must receive this very object, not a copy.
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    EXPECT_FALSE(IsLoaded(Bm02Scenes::kGameScene));
    EXPECT_EQ(Answers(), 6);
    // The message is built only on failure, when the list has a first entry.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(Bm02Game, TapsAfterTheCountdownReachedZeroRecordNothing) {
    // An empty result scene stands in for the probe, because the game's objects are still used
    // after the countdown.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    OpenFromGuide();
    ASSERT_TRUE(Tap(*View().Button_Start));
    RunSeconds(60.5);
    const int score = Game().fraction();
    // Whether this tap lands is left open; the direct call below it tests the time check in either
    // case.
    TapAnswer(true);
    Game().CheckAnswer(Game().topic()->IsSame());
    EXPECT_EQ(Answers(), 0);
    EXPECT_EQ(Game().fraction(), score);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "時間已經不足，無法獲得分數"));
}

TEST_F(Bm02Game, TheHintHandShowsOverTheRightButtonAfterItsDelay) {
    data->SetGamePromptTime(3);
    OpenFromGuide();
    auto& view = View();
    ASSERT_TRUE(Tap(*view.Button_Start));
    // 2.9 and then 3.1 seconds after the start, on either side of the 3-second delay.
    RunSeconds(2.9);
    EXPECT_FALSE(view.PromptHand_Same->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(view.PromptHand_Same->activeSelf()) << "the first picture is the same";
    for (int topic = 0; topic < 6; ++topic) {
        ASSERT_TRUE(TapAnswer(true));
        // Read after the tap, when the topic is already the next pair, the one the coming hint
        // belongs to.
        const bool same = Game().topic()->IsSame();
        EXPECT_FALSE(view.PromptHand_Same->activeSelf() || view.PromptHand_Different->activeSelf());
        // The delay starts again with the new topic, so the wait is counted from the tap.
        RunSeconds(3.05);
        EXPECT_EQ(view.PromptHand_Same->activeSelf(), same);
        EXPECT_EQ(view.PromptHand_Different->activeSelf(), !same);
    }
}

} // namespace

// The waiting card's instruction names the start button by the label it carries, in every language.
TEST(Bm02Texts, TheStartInstructionNamesTheStartButtonAsItIsLabelled) {
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    for (const auto& locale : engine::Localization::SupportedLocales()) {
        engine::Localization::SetLocale(locale);
        const auto label = engine::Localization::Get(Games::Common::kGameText.table(), "KEY_START");
        const auto instruction = engine::Localization::Get(Games::BM02::Bm02Scenes::kTable, "KEY_WAITING");
        // Both lookups can come back empty, so they are checked before being dereferenced.
        ASSERT_TRUE(label && instruction) << locale;
        EXPECT_NE(instruction->find(*label), std::string::npos) << locale << ": " << *instruction;
    }
    // The locale and tables are global; without this they would carry over into later tests.
    engine::Localization::Reset();
}
