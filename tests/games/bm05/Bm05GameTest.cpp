/*
 * Plays the colour-word game at chosen levels and checks its levels, button layouts, hint, time
 * limit and translations. Play() loads the game scene at a level, and ButtonNamingTheInk() asks
 * the current topic's rule which shown button is right, so no test depends on which words were
 * drawn. Results are read from the rule manager and from the game data, which outlives the scene.
 * Tests that play several rounds unload the scene between them and run frames so that the unload
 * takes effect.
 */
#include "framework/games/OutlinedText.h"
#include "games/bm05/Bm05GameEffectHandler.h"
#include "games/bm05/Bm05GameRuleManager.h"
#include "games/bm05/Bm05GameUIHandler.h"
#include "games/bm05/Bm05Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Games::BM05::AnswerButton;
using Games::BM05::Bm05GameEffectHandler;
using Games::BM05::Bm05GameRuleManager;
using Games::BM05::Bm05GameUIHandler;
using Games::BM05::Bm05Scenes;

class Bm05Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm05");
        // The time-out test sets 1 and finds the time up after 60 seconds; 3 leaves the other
        // tests room to answer.
        data->timeLevel = data->defaulTime = 3;
        data->SetGamePromptTime(0);
        // The data is read when the scene is built, so a test has to change its settings before it
        // calls Play().
        engine::SceneRegistry::Register(Bm05Scenes::kGameScene, [this](engine::Scene& scene) {
            Bm05Scenes::BuildGame(scene, data.get());
        });
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // Loads the scene and returns its rule manager; the reference is good until that scene is
    // unloaded.
    Bm05GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm05GameRuleManager>(*data, Bm05Scenes::kGameScene, level);
    }
    static Bm05GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm05GameUIHandler>(); }
    // Returns the first shown button whose verdict equals the one asked for: with false, some
    // wrong button. Null when none fits.
    static AnswerButton* ButtonNamingTheInk(const Bm05GameRuleManager& game, bool right) {
        for (auto* button : View().lastAnswer())
            if (game.currentTopicData()->IsRight(button->data()) == right) return button;
        return nullptr;
    }
    // A tap on a shown button, then the second until the next topic.
    void Answer(const Bm05GameRuleManager& game, bool right) {
        auto* button = ButtonNamingTheInk(game, right);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Tap(*button->btn_answer));
        // The margin of 0.05 carries the game past the delay, so the next topic is in place on
        // return.
        RunSeconds(Bm05GameRuleManager::kNextTopicDelay + 0.05);
    }
    // The difficulties in the order the levels were entered, which shows the path taken through
    // them.
    std::vector<int> Difficulties() const {
        std::vector<int> levels;
        for (const auto& level : data->ans_level)
            levels.push_back(level.difficulty);
        return levels;
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm05Game, RightWrongRightRightRaisesTheLevelAfterTheThirdRightAnswer) {
    auto& game = Play(4);
    for (bool right : {true, false, true})
        Answer(game, right);
    // Two right answers out of three so far, one short of a raise.
    EXPECT_EQ(game.currentLevel(), 4);
    EXPECT_EQ(game.currentTopicData()->level, 4);
    // The third right answer raises the level although a wrong one came between: a mistake does
    // not reset the count.
    Answer(game, true);
    EXPECT_EQ(game.currentLevel(), 5);
    EXPECT_EQ(game.currentTopicData()->level, 5);
    // The count starts again from 0 on the new level.
    EXPECT_EQ(game.currentLevelCorrectTimer(), 0);
    EXPECT_EQ(Difficulties(), (std::vector<int>{4, 5}));
    // The four answers stay with level 4; the raise opens an entry for level 5 that has none yet.
    ASSERT_EQ(data->ans_level[0].answerElementList.size(), 4u);
    EXPECT_TRUE(data->ans_level[1].answerElementList.empty());
    // Three right answers at 10 points; the wrong one takes nothing away.
    EXPECT_EQ(game.fraction(), 30);
    EXPECT_EQ(data->GetAnsLevelCombineString(), "4, 35, 0");
}

TEST_F(Bm05Game, AtTheMaximumTheCountGrowsAndNothingElseHappens) {
    // Set before Play(), and equal to the starting level, so there is nowhere to rise to.
    data->maxDifficulty = 5;
    auto& game = Play(5);
    for (int i = 0; i < 4; ++i)
        Answer(game, true);
    EXPECT_EQ(game.currentLevel(), 5);
    // Four right answers would have raised the level after the third. Here the count runs on past
    // 3 and no second entry is opened.
    EXPECT_EQ(game.currentLevelCorrectTimer(), 4);
    EXPECT_EQ(Difficulties(), (std::vector<int>{5}));
}

TEST_F(Bm05Game, AStartingLevelAboveTheRangeIsClampedAndShowsSevenButtons) {
    auto& game = Play(14);
    // 14 is brought down to 10, the top of the range.
    EXPECT_EQ(game.currentLevel(), 10);
    EXPECT_EQ(View().lastAnswer().size(), 7u);
}

TEST_F(Bm05Game, EachLevelShowsItsLayoutOnly) {
    // Level and expected number of buttons, one level for each of the four layouts.
    const std::pair<int, std::size_t> cases[] = {{3, 4}, {4, 5}, {7, 6}, {9, 7}};
    for (const auto& [level, buttons] : cases) {
        SCOPED_TRACE(level);
        Play(level);
        auto& view = View();
        EXPECT_EQ(view.lastAnswer().size(), buttons);
        // The layout in use is the one holding the same button pointers as lastAnswer(). Its
        // buttons must be active and those of the other three inactive.
        for (const auto* layout :
             {&view.lt_answer_type1, &view.lt_answer_type2, &view.lt_answer_type3, &view.lt_answer_type4})
            for (const auto* button : *layout)
                EXPECT_EQ(button->gameObject().activeInHierarchy(), *layout == view.lastAnswer());
        for (const auto* button : view.lastAnswer())
            EXPECT_EQ(button->txt_word->text(), button->data().word);
        // The unload is asynchronous. Without the frames after it, the next View() could still
        // find this round's handler.
        engine::SceneManager::UnloadSceneAsync(Bm05Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm05Game, ASecondTapOnATopicAndTapsAfterTheTimeOutRecordNothing) {
    // The empty result scene keeps the game's objects usable after the time is up.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    data->timeLevel = data->defaulTime = 1;
    auto& game = Play(1);
    auto* right = ButtonNamingTheInk(game, true);
    ASSERT_TRUE(Tap(*right->btn_answer));
    // This tap and the next fall within the delay before the next topic. Both reach their buttons,
    // but the topic has had its answer, so the total stays at 1.
    ASSERT_TRUE(Tap(*ButtonNamingTheInk(game, false)->btn_answer));
    ASSERT_TRUE(Tap(*right->btn_answer));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    RunSeconds(60);
    // Read after the time-out, so the comparison below covers the late tap alone.
    const int answers = data->GetTotalTopicCount(), score = game.fraction();
    ASSERT_TRUE(Tap(*ButtonNamingTheInk(game, true)->btn_answer));
    EXPECT_EQ(data->GetTotalTopicCount(), answers);
    EXPECT_EQ(game.fraction(), score);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "時間已經不足"));
}

TEST_F(Bm05Game, TheHintMarksTheRightButtonAfterItsDelayEvenWhenAnsweredMeanwhile) {
    const struct {
        const char* name;
        float delay;
        // In the third case the tap at 2.5 comes before the hint is due, and the check at 3.05
        // comes before the next topic, a second after the tap. The hint must still appear on the
        // answered topic.
        double answerAt; // 0: not answered
        double checkAt;
        bool shown;
    } cases[] = {{"before the delay", 3, 0, 2.9, false},
                 {"at the delay", 3, 0, 3.05, true},
                 {"answered, next topic pending", 3, 2.5, 3.05, true},
                 {"no hint", 0, 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        auto& game = Play(1);
        auto* right = ButtonNamingTheInk(game, true);
        const double start = engine::Time::time();
        if (c.answerAt > 0) {
            // Measured from one start time, so the steps of separate waits do not add up and blur
            // the 2.9 and 3.05 marks.
            RunUntil([&] { return engine::Time::time() - start >= c.answerAt; });
            ASSERT_TRUE(Tap(*right->btn_answer));
        }
        RunUntil([&] { return engine::Time::time() - start >= c.checkAt; });
        // Adds up the active marks. Together with the check on the right button this proves that
        // no wrong one is marked.
        int shown = 0;
        for (auto* button : View().lastAnswer())
            shown += button->go_prompt->activeSelf();
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        EXPECT_EQ(right->go_prompt->activeSelf(), c.shown);
        engine::SceneManager::UnloadSceneAsync(Bm05Scenes::kGameScene);
        RunFrames(2);
    }
}

// The words are shown in the chosen language, while the record and the rule keep comparing the names.
TEST_F(Bm05Game, TheWordsAreShownInTheChosenLanguageAndTheRuleIsUnchanged) {
    struct Case {
        const char* locale;
        std::map<std::string, std::string> shown; // name -> word on screen
    };
    const Case cases[] = {
        {"zh-TW",
         {{"紅", "紅"}, {"橙", "橙"}, {"黃", "黃"}, {"綠", "綠"}, {"藍", "藍"}, {"白", "白"}, {"黑", "黑"}}},
        {"ja",
         {{"紅", "赤"}, {"橙", "橙"}, {"黃", "黄"}, {"綠", "緑"}, {"藍", "青"}, {"白", "白"}, {"黑", "黒"}}},
        {"en",
         {{"紅", "RED"},
          {"橙", "ORANGE"},
          {"黃", "YELLOW"},
          {"綠", "GREEN"},
          {"藍", "BLUE"},
          {"白", "WHITE"},
          {"黑", "BLACK"}}},
    };
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(engine::Localization::SetLocale(c.locale));
        // Level 10 shows seven buttons, as many as there are names in the table.
        auto& game = Play(10);
        // Refers into the current topic, so it is used only before the answer below brings the
        // next one.
        const auto& board = game.currentTopicData()->topicBoardData;
        auto* effect = engine::SceneManager::FindObjectOfType<Bm05GameEffectHandler>();
        ASSERT_NE(effect, nullptr);
        // The board keeps the name and the screen shows its translation. at() throws on a name
        // missing from the table, which fails the test.
        EXPECT_EQ(effect->txt_color->text(), c.shown.at(board.word));
        ASSERT_EQ(View().lastAnswer().size(), 7u);
        for (auto* button : View().lastAnswer())
            EXPECT_EQ(button->txt_word->text(), c.shown.at(button->data().word));
        // The right button is found by name, so one answer has to earn the same score in each
        // language.
        Answer(game, true);
        EXPECT_EQ(game.fraction(), data->answer_score);
        engine::SceneManager::UnloadSceneAsync(Bm05Scenes::kGameScene);
        RunFrames(2);
        // The data is shared by the rounds; clearing the records lets the next language start with
        // an empty list.
        data->ans_level.clear();
    }
    engine::Localization::Reset();
}

} // namespace
