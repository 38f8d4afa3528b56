/*
 * Plays a game in which the player picks the missing operator of an equation, driving its scenes
 * with taps and engine time and then reading level, score, texts and records. The fixture builds
 * both scenes from one shared data object, so a test sets the round time, hint delay or maximum
 * level there before it loads a scene. Play loads the game at a level, ButtonFor derives a right
 * or wrong button from the current topic, and Answer taps it and waits for the next one. The last
 * test goes from the guide through a round to the result scene.
 */
#include "games/bm06/Bm06GameEffectHandler.h"
#include "games/bm06/Bm06GameRuleManager.h"
#include "games/bm06/Bm06GameUIHandler.h"
#include "games/bm06/Bm06GuideManager.h"
#include "games/bm06/Bm06Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/automation/FrameComposer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Games::BM06::Bm06GameEffectHandler;
using Games::BM06::Bm06GameRuleManager;
using Games::BM06::Bm06GameUIHandler;
using Games::BM06::Bm06GuideManager;
using Games::BM06::Bm06Scenes;
using Games::BM06::MathematicsSymbol;
using Games::BM06::SymbolIndex;

// The scene builders receive a raw pointer to the data owned here, so the data has to outlive the
// scenes built from it.
class Bm06Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm06");
        data->timeLevel = data->defaulTime = 3;
        // A delay of 0 turns the hint off, so tests that are not about it see no marked operator.
        data->SetGamePromptTime(0);
        // The lambda calls data.get() when the scene is built, not here, so values a test changes
        // after SetUp still reach the game.
        engine::SceneRegistry::Register(Bm06Scenes::kGameScene, [this](engine::Scene& scene) {
            Bm06Scenes::BuildGame(scene, data.get());
        });
        engine::SceneRegistry::Register(Bm06Scenes::kGuideScene, [this](engine::Scene& scene) {
            Bm06Scenes::BuildGuide(scene, data.get());
        });
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm06GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm06GameRuleManager>(*data, Bm06Scenes::kGameScene, level);
    }
    static Bm06GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm06GameUIHandler>(); }
    // Buttons are stored in SymbolIndex order. A wrong button is the one after the answer,
    // wrapping at the end: for answer 3 it is (3 + 1) % 4 = 0.
    static engine::ui::Button& ButtonFor(const Bm06GameRuleManager& game, bool right) {
        const int answer = SymbolIndex(game.currentTopicData()->answerSymbol);
        return *View().answerButtons[static_cast<std::size_t>(right ? answer : (answer + 1) % 4)];
    }
    // A tap on an operator button, then the second until the next topic.
    void Answer(const Bm06GameRuleManager& game, bool right) {
        // A failed ASSERT leaves only this helper, so the calling test carries on with its next
        // step.
        ASSERT_TRUE(Tap(ButtonFor(game, right)));
        // The extra 0.05 seconds put the return just past the delay, when the next topic can
        // already be read.
        RunSeconds(Bm06GameRuleManager::kNextTopicDelay + 0.05);
    }
    // Pairs a difficulty with the number of answers recorded under it, in the order the entries
    // were opened. A level that was just reached shows up with 0 answers.
    std::vector<std::pair<int, std::size_t>> Levels() const {
        std::vector<std::pair<int, std::size_t>> levels;
        for (const auto& level : data->ans_level)
            levels.emplace_back(level.difficulty, level.answerElementList.size());
        return levels;
    }
    using Levels_t = std::vector<std::pair<int, std::size_t>>;
    std::unique_ptr<GameDataScriptableObject> data;
};

// Four right answers in a row raise the level and set the run back to 0; a wrong one resets the
// run but keeps the level. In the first case the run goes 1, 2, 3, 0, 1, 2, 3, 4, so level 3
// becomes 4 and all eight answers stay under level 3.
TEST_F(Bm06Game, TheLevelRisesAfterFourRightAnswersInARow) {
    const struct {
        const char* name;
        int start, maximum;
        std::vector<bool> answers;
        int level, run;
        Levels_t levels;
    } cases[] = {
        {"three right, wrong, four right",
         3,
         10,
         {true, true, true, false, true, true, true, true},
         4,
         0,
         {{3, 8}, {4, 0}}},
        {"a wrong answer starts the run over",
         3,
         10,
         {true, true, true, false, true, true, true},
         3,
         3,
         {{3, 7}}},
        {"eight right rise twice",
         1,
         10,
         {true, true, true, true, true, true, true, true},
         3,
         0,
         {{1, 4}, {2, 4}, {3, 0}}},
        {"at the maximum the run just grows", 5, 5, {true, true, true, true, true}, 5, 5, {{5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->maxDifficulty = c.maximum;
        auto& game = Play(c.start);
        for (bool right : c.answers)
            Answer(game, right);
        EXPECT_EQ(game.currentLevel(), c.level);
        // The topic on screen has to come from the new level as well, not just the counter.
        EXPECT_EQ(game.currentTopicData()->level, c.level);
        EXPECT_EQ(game.currentLevelCorrectTimer(), c.run);
        EXPECT_EQ(Levels(), c.levels);
        int rights = 0;
        for (bool right : c.answers)
            rights += right;
        EXPECT_EQ(game.fraction(), rights * data->answer_score);
        // The unload is asynchronous, so two frames pass before the next case loads the same scene
        // and looks its objects up by type.
        engine::SceneManager::UnloadSceneAsync(Bm06Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm06Game, TheEquationIsShownAndAStartAboveTheRangeIsClamped) {
    auto& game = Play(14);
    EXPECT_EQ(game.currentLevel(), 10);
    const auto& effect = *engine::SceneManager::FindObjectOfType<Bm06GameEffectHandler>();
    const auto& topic = *game.currentTopicData();
    EXPECT_EQ(effect.txt_firstNumber->text(), std::to_string(topic.firstNumber));
    EXPECT_EQ(effect.txt_secondNumber->text(), std::to_string(topic.secondNumber));
    EXPECT_EQ(effect.txt_result->text(), std::to_string(topic.resultNumber));
    // Tapped directly, because Answer would wait for the next topic and the checks below concern
    // the feedback to this one.
    ASSERT_TRUE(Tap(ButtonFor(game, false)));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "答錯，答案是 " + Games::BM06::MathematicsSymbolName(topic.answerSymbol)));
    EXPECT_TRUE(effect.img_answer->gameObject().activeSelf());
    EXPECT_EQ(effect.Text_AddScore->text(), "");
}

// Two separate guards are covered: one for a topic that already has an answer, one for a round
// whose time is up. They are told apart by the message they log.
TEST_F(Bm06Game, ASecondTapAndTapsAfterTheTimeOutRecordNothing) {
    // The time-out leads to the result scene, so an empty scene stands there and the test needs
    // nothing from it.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    data->timeLevel = data->defaulTime = 1;
    auto& game = Play(1);
    auto& right = ButtonFor(game, true);
    ASSERT_TRUE(Tap(right));
    ASSERT_TRUE(Tap(ButtonFor(game, false)));
    ASSERT_TRUE(Tap(right));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    RunSeconds(60);
    // Taken after the time-out, so the comparison below isolates the effect of the late tap.
    const int answers = data->GetTotalTopicCount(), score = game.fraction();
    ASSERT_TRUE(Tap(ButtonFor(game, true)));
    EXPECT_EQ(data->GetTotalTopicCount(), answers);
    EXPECT_EQ(game.fraction(), score);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "時間已經不足"));
}

// The checks at 2.9 and 3.05 seconds lie on either side of the 3-second delay, with a margin for
// the length of a frame.
TEST_F(Bm06Game, TheHintMarksTheRightOperatorAfterItsDelay) {
    const struct {
        const char* name;
        float delay;
        double checkAt;
        bool shown;
    } cases[] = {
        {"before the delay", 3, 2.9, false}, {"at the delay", 3, 3.05, true}, {"no hint", 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        auto& game = Play(1);
        const double start = engine::Time::time();
        RunUntil([&] { return engine::Time::time() - start >= c.checkAt; });
        const auto answer = static_cast<std::size_t>(SymbolIndex(game.currentTopicData()->answerSymbol));
        // All prompts are checked, so a hint on a wrong operator fails just as a missing one does.
        for (std::size_t i = 0; i < View().prompts.size(); ++i)
            EXPECT_EQ(View().prompts[i]->activeSelf(), c.shown && i == answer) << i;
        engine::SceneManager::UnloadSceneAsync(Bm06Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm06Game, TheIntroductionAnimationSwitchesBetweenTwoTrueEquations) {
    LoadSingle(Bm06Scenes::kGuideScene);
    RunFrames(1);
    auto& guide = *engine::SceneManager::FindObjectOfType<Bm06GuideManager>();
    // Reads the texts anew at each call, so the same lambda serves before and after a switch.
    const auto equation = [&guide] {
        return guide.txt_firstNumber->text() + guide.txt_symbol->text() + guide.txt_secondNumber->text() +
               "=" + guide.txt_resultNumber->text();
    };
    EXPECT_EQ(equation(), "56÷4=14");
    ASSERT_TRUE(Tap(*guide.btn_introduction));
    RunSeconds(Bm06Scenes::kIntroductionSeconds);
    EXPECT_EQ(equation(), "23+6=29");
    RunSeconds(Bm06Scenes::kIntroductionSeconds);
    EXPECT_EQ(equation(), "56÷4=14");
}

// From the guide's start button through a few answers to the result scene.
TEST_F(Bm06Game, PlaysFromTheGuideToTheResultHandOff) {
    data->timeLevel = data->defaulTime = 1;
    data->SetGamePromptTime(3);
    LoadSingle(Bm06Scenes::kGuideScene);
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm06Scenes::kGameScene));
    RunFrames(2);
    EXPECT_FALSE(IsLoaded(Bm06Scenes::kGuideScene));
    auto& game = *engine::SceneManager::FindObjectOfType<Bm06GameRuleManager>();
    // Runs past the 3-second hint delay set above, so the optional screenshot includes the hint.
    RunSeconds(3.2);
    if (const char* folder = std::getenv("PELLORA_SCREENSHOT_DIR")) {
        engine::automation::FrameComposer composer;
        EXPECT_TRUE(engine::render::Screenshot::Save(
            composer.Compose(), std::filesystem::path(folder) / "bm06_topic.png", 2048, 1536));
    }
    for (bool right : {true, false, true, true})
        Answer(game, right);
    // Three of the four answers are right, at 10 points each.
    EXPECT_EQ(TextOf("txt_totalFraction"), "30");
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 70));
    RunUntil([] { return !IsLoaded(Bm06Scenes::kGameScene); });
    EXPECT_FALSE(IsLoaded(Bm06Scenes::kGameScene));
    ASSERT_NE(ResultProbe(), nullptr);
    // Compares addresses: the result scene must get the very object the game wrote to, not a copy.
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    EXPECT_EQ(data->GetTotalTopicCount(), 4);
    EXPECT_EQ(data->GetTotalAnswerCorrectCount(), 3);
}

} // namespace
