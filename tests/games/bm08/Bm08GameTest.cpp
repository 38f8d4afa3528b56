/*
 * Plays BM08 and checks its scoring, its chest swaps and its guide. A topic hides a gem, swaps the
 * chests in pairs and then shows the answer buttons; the right one is the chest where the gem
 * ended. The helpers wait for those buttons and read the gem's final index from the current topic,
 * so a test can answer right or wrong at will. The swap test instead hands its own path to the
 * effect handler and watches the chests frame by frame.
 */
#include "games/bm08/Bm08GameEffectHandler.h"
#include "games/bm08/Bm08GameRuleManager.h"
#include "games/bm08/Bm08GameUIHandler.h"
#include "games/bm08/Bm08GuideManager.h"
#include "games/bm08/Bm08Scenes.h"
#include "games/bm08/TreasureChest.h"
#include "games/bm08/TreasureChestRow.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace Games::BM08;

class Bm08Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::Random::Seed(8);
        data = MakeGameData("bm08");
        data->answer_score = 20;
        // The session length is in minutes: the time-out test runs 5 * 60 + 1 seconds to get past
        // it.
        data->timeLevel = data->defaulTime = 5;
        data->SetGamePromptTime(0);
        // Together these give 10 extra points for each full two right answers in a row. The clip
        // length is fixed here because the swap test computes its expected duration from it.
        data->designValues["WeightedScore"] = 10;
        data->designValues["WeightedCondition"] = 2;
        data->designValues["SwapClipSeconds"] = 0.4;
        RegisterScenesOf<Bm08Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm08GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm08GameRuleManager>(*data, Bm08Scenes::kGameScene, level);
    }
    static Bm08GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm08GameUIHandler>(); }
    static Bm08GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm08GameEffectHandler>();
    }
    // The first chest button stands for all of them. A missing view counts as not shown, so this
    // can be polled while no game scene is loaded.
    static bool ButtonsShown() {
        auto* view = engine::SceneManager::FindObjectOfType<Bm08GameUIHandler>();
        return view && view->treasureChests[0]->gameObject().activeInHierarchy();
    }
    bool WaitForAnswering() { return RunUntil(ButtonsShown, 60); }
    // Compares positions exactly, with no tolerance, so a chest left a fraction off by its
    // movement counts as not at rest.
    static bool AllChestsAtRest(const TreasureChestRow& row) {
        for (std::size_t i = 0; i < row.treasuresChest.size(); ++i) {
            const auto at =
                row.treasuresChest[i]->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
            if (at.x != TreasureChestRow::kRestX[i] || at.y != 0) return false;
        }
        return true;
    }
    void Answer(Bm08GameRuleManager& game, bool right) {
        ASSERT_TRUE(WaitForAnswering());
        // The wrong choice is the chest after the gem's, wrapping round: with the gem at 3 it is
        // chest 0.
        const int gem = game.currentTopicData()->diamondEndIndex;
        ASSERT_TRUE(Tap(*View().treasureChests[static_cast<std::size_t>(right ? gem : (gem + 1) % 4)]));
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm08Game, RightAnswersRaiseTheLevelAndRunTheStreakBonusAWrongOneKeepsTheLevelAndOpensTheGem) {
    auto& game = Play(1);
    const bool answers[] = {true, true, true, true, false, true};
    for (const bool right : answers) {
        Answer(game, right);
        if (!right) {
            // Read right after the tap, while the answered topic is still current; after the
            // one-second run below it may be the next one's gem.
            const int gem = game.currentTopicData()->diamondEndIndex;
            const auto& row = *Effect().treasuresChest;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(row.treasuresChest[static_cast<std::size_t>(i)]->look(),
                          i == gem ? TreasureChestLook::WithDiamond : TreasureChestLook::Null);
            EXPECT_EQ(Effect().answerPrompt->sprite(), "game_fault");
            EXPECT_FALSE(ButtonsShown());
        }
        RunSeconds(1);
    }
    // Four right answers lead from level 1 to 5, the wrong one stays there and the last one
    // reaches 6. The sixth entry is open but has no answers, so 6 is missing from the levels
    // compared below.
    EXPECT_EQ(game.currentLevel(), 6);
    ASSERT_EQ(data->ans_level.size(), 6u);
    std::vector<int> scores, levels;
    for (const auto& level : data->ans_level)
        for (const auto& answer : level.answerElementList) {
            scores.push_back(answer.score);
            levels.push_back(level.difficulty);
        }
    // The streaks are 1, 2, 3, 4, then 0 and 1. With 10 points per full pair that is 20, 30, 30,
    // 40, 0 and 20, or 140 in all.
    EXPECT_EQ(scores, (std::vector<int>{20, 30, 30, 40, 0, 20}));
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 5}));
    EXPECT_EQ(game.fraction(), 140);
    EXPECT_EQ(game.ConsecutiveCorrect(), 1);
}

TEST_F(Bm08Game, AllTwelveSwapsEndOnTheirEventWithEveryChestBackAtRest) {
    auto& game = Play(5);
    ASSERT_TRUE(RunUntil([] { return Effect().isSwapping(); }, 10));
    // Replace the topic's swaps by every ordered pair once.
    TopicData topic = *game.currentTopicData();
    topic.treasureChestPath.clear();
    // Four chests give 4 × 3 = 12 ordered pairs, so each two chests swap in both directions.
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            if (a != b) topic.treasureChestPath.push_back({false, a, b});
    bool finished = false;
    // Takes the place of the handler's finish callback, so the end of the animation sets this
    // flag. It captures a local by reference, so it must not run after the test returns.
    Effect().animFinishAction = [&finished] { finished = true; };
    Effect().FreshTopic(topic);
    Effect().StartPlayAnimation(1.2f);
    const auto& row = *Effect().treasuresChest;
    // restedBetween starts true and one bad frame between swaps clears it. movedApart needs one
    // frame with a chest away from its place, which shows that the swaps really moved something.
    bool movedApart = false, restedBetween = true;
    const double start = engine::Time::time();
    while (!finished && engine::Time::time() - start < 20) {
        RunFrames(1);
        if (Effect().isSwapMoving())
            movedApart = movedApart || !AllChestsAtRest(row);
        else
            restedBetween = restedBetween && AllChestsAtRest(row);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(Effect().currentIndex(), 12);
    EXPECT_TRUE(movedApart);
    EXPECT_TRUE(restedBetween);
    EXPECT_FALSE(log.HasError("沒有結束事件"));
    // Each swap took its clip (0.4 s at 1.2) and the 0.3 s before it; then half a second.
    EXPECT_NEAR(engine::Time::time() - start, 12 * (0.3 + 0.4 / 1.2) + 0.5, 12 * 3.0 / 60);
}

TEST_F(Bm08Game, TapsAreIgnoredOnceAnsweredAndAfterTheTimeOut) {
    auto& game = Play(1);
    Answer(game, true);
    // Calls the check directly, with the right index, so the refusal comes from the game's own
    // guard and not from a button that takes no tap.
    game.CheckAnswer(game.currentTopicData()->diamondEndIndex);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    EXPECT_EQ(data->ans_level[0].answerElementList.size(), 1u);
    RunSeconds(5 * 60 + 1);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    int answers = 0;
    for (const auto& level : data->ans_level)
        answers += static_cast<int>(level.answerElementList.size());
    EXPECT_GE(answers, 1);
}

TEST_F(Bm08Game, TheGuideDemonstratesUntilItsPageIsLeftWhichPutsTheChestsBack) {
    LoadSingle(Bm08Scenes::kGuideScene);
    RunFrames(1);
    auto* guide = engine::SceneManager::FindObjectOfType<Bm08GuideManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Tap("btn_introduction"));
    EXPECT_TRUE(guide->isAnimating());
    ASSERT_TRUE(RunUntil([guide] { return guide->animationIsFisish(); }, 20));
    // The mark and the opened chest come after the swaps have ended, so the demo needs this extra
    // time before they are checked.
    RunSeconds(1.2);
    EXPECT_TRUE(guide->go_Correct->activeInHierarchy());
    EXPECT_EQ(guide->treasureChests
                  ->treasuresChest[static_cast<std::size_t>(guide->newTopicData()->diamondEndIndex)]
                  ->look(),
              TreasureChestLook::WithDiamond);
    RunSeconds(3.5);
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_FALSE(guide->isAnimating());
    // Leaving the page must put the chests back exactly, whatever point the demo had reached.
    EXPECT_TRUE(AllChestsAtRest(*guide->treasureChests));
    ASSERT_TRUE(Tap("btn_start"));
    EXPECT_TRUE(WaitForScene(Bm08Scenes::kGameScene));
}

} // namespace
