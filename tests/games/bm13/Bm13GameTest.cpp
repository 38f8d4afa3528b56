/*
 * Plays bm13, where each question is answered with one of two buttons, same or different, and
 * checks the drawing of the picture set, the choice of picture list and a whole run from guide to
 * result. The fixture owns one data object that the scenes work on, and a test reads the records
 * from it. The right button is found by asking the current topic, so the tests work for whatever
 * picture was drawn.
 */
#include "games/bm13/Bm13GameEffectHandler.h"
#include "games/bm13/Bm13GameRuleManager.h"
#include "games/bm13/Bm13GameUIHandler.h"
#include "games/bm13/Bm13GuideManager.h"
#include "games/bm13/Bm13Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Games::BM13::Bm13GameEffectHandler;
using Games::BM13::Bm13GameRuleManager;
using Games::BM13::Bm13GameUIHandler;
using Games::BM13::Bm13GuideManager;
using Games::BM13::Bm13Scenes;

class Bm13Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData(Bm13Scenes::kGameScene);
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm13Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // Looked up anew at each call, since a test may load and unload the scene many times.
    static Bm13GameRuleManager& Game() {
        return *engine::SceneManager::FindObjectOfType<Bm13GameRuleManager>();
    }
    static Bm13GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm13GameUIHandler>(); }
    static bool TapAnswer(bool right) {
        // Comparing the two flags covers the four cases: a same topic answered right and a
        // different one answered wrong both press Same, the other two press Different.
        return Tap(Game().topic()->IsSame() == right ? *View().Button_Same : *View().Button_Different);
    }
    void LoadGame() {
        engine::SceneManager::LoadScene(Bm13Scenes::kGameScene, engine::LoadSceneMode::Additive);
        RunFrames(2);
    }
    // The frames let the unload finish, so that the next LoadGame is not followed by a lookup that
    // finds the old scene.
    void UnloadGame() {
        engine::SceneManager::UnloadSceneAsync(Bm13Scenes::kGameScene);
        RunFrames(2);
    }

    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm13Game, EachSessionDrawsOneOfSevenSetsAndShowsItsPictures) {
    std::set<int> drawn;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // The seed fixes what the session draws, so the result repeats from run to run. Together
        // the 40 seeds have to reach all seven sets.
        engine::Random::Seed(seed);
        LoadGame();
        auto& game = Game();
        auto* effect = engine::SceneManager::FindObjectOfType<Bm13GameEffectHandler>();
        ASSERT_GE(game.topicType(), 0);
        ASSERT_LT(game.topicType(), 7);
        drawn.insert(game.topicType());
        const auto& pictures = effect->TopicsOf(game.topicType());
        ASSERT_FALSE(pictures.empty());
        // The index has to fit the drawn set's own list, as the effect handler shows the picture
        // at that index.
        ASSERT_LT(game.topic()->currentTopicIndex, static_cast<int>(pictures.size()));
        EXPECT_EQ(effect->shownIndex(), game.topic()->currentTopicIndex);
        // All 40 sessions write to the same data object, so a size of one also shows that a
        // session does not add its level to those of the session before.
        ASSERT_EQ(data->ans_level.size(), 1u) << "one level, opened after the first picture";
        EXPECT_EQ(data->ans_level[0].difficulty, 10);
        UnloadGame();
    }
    EXPECT_EQ(drawn.size(), 7u);
}

TEST_F(Bm13Game, PicturesOutsideTheSetsFallBackToTheFirstList) {
    LoadGame();
    auto* effect = engine::SceneManager::FindObjectOfType<Bm13GameEffectHandler>();
    // Types count from 0, which makes 6 the last set; 7 and -1 lie just outside on either side.
    const std::pair<int, const std::vector<Games::BM02::TopicPicture>*> cases[] = {
        {0, &effect->type1Topics},
        {1, &effect->type2Topics},
        {6, &effect->type7Topics},
        {7, &effect->type1Topics},
        {-1, &effect->type1Topics}};
    // Compares addresses: TopicsOf has to hand out the list itself, not a copy with equal
    // pictures.
    for (const auto& [type, list] : cases)
        EXPECT_EQ(&effect->TopicsOf(type), list) << type;
}

TEST_F(Bm13Game, PlaysFromTheGuideToTheResultAndWarnsOfWrongAnswers) {
    engine::SceneManager::LoadScene(Bm13Scenes::kGuideScene, engine::LoadSceneMode::Additive);
    RunFrames(2);
    // The introduction's example plays only once its button is tapped, and is put back on return.
    auto* guide = engine::SceneManager::FindObjectOfType<Bm13GuideManager>();
    ASSERT_TRUE(Tap("btn_introduction"));
    EXPECT_TRUE(guide->btn_clickToIntroduction->gameObject().activeSelf());
    ASSERT_TRUE(Tap(*guide->btn_clickToIntroduction));
    EXPECT_FALSE(guide->btn_clickToIntroduction->gameObject().activeSelf());
    // The animator gets a frame to enter the state that the tap asked for.
    RunFrames(1);
    EXPECT_TRUE(guide->anim_introduction->GetCurrentAnimatorStateInfo(0).IsName("Introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    RunFrames(1);
    EXPECT_TRUE(guide->anim_introduction->GetCurrentAnimatorStateInfo(0).IsName("Default"));

    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm13Scenes::kGameScene));
    RunFrames(2);
    EXPECT_EQ(View().Button_Same->gameObject().name(), "btn_same");
    // Time spent before the start button is pressed must not count. If it did, the first answer
    // would take 3.5 s instead of the 0.5 s expected below.
    RunSeconds(3);
    // The game scene has a start button with the same name as the guide's, which was tapped above.
    ASSERT_TRUE(Tap("btn_start"));
    RunSeconds(0.5);
    // Right, wrong, right: all three are recorded, unlike the score, where only the two right ones
    // count and make 20.
    for (bool right : {true, false, true}) {
        ASSERT_TRUE(TapAnswer(right));
        RunSeconds(0.55);
    }
    EXPECT_EQ(data->GetTotalTopicCount(), 3);
    EXPECT_NEAR(data->ans_level[0].answerElementList[0].millisecond, 0.5, 0.05)
        << "timed from the start button";
    EXPECT_EQ(Game().fraction(), 20);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "答錯，沒得到分數"));
    // Right answers leave no such line in the log, so only the wrong one is reported.
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "答對"));

    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 70));
    RunFrames(3);
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    EXPECT_FALSE(IsLoaded(Bm13Scenes::kGameScene));
}

} // namespace
