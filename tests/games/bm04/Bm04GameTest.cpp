/*
 * Plays the scales game in a running engine and compares what is on screen with the current topic.
 * The fixture owns the game data that the scenes and the assertions share; a test sets its limits
 * there, loads the scene at a level, then taps buttons and lets time pass. Right and wrong buttons
 * are found by asking the topic about the shown objects, so the tests do not depend on where the
 * random draws put them. Tests that loop over cases unload the scene between them.
 */
#include "games/bm04/Bm04GameEffectHandler.h"
#include "games/bm04/Bm04GameLibra.h"
#include "games/bm04/Bm04GameRuleManager.h"
#include "games/bm04/Bm04GameUIHandler.h"
#include "games/bm04/Bm04Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Games::BM04::Bm04GameEffectHandler;
using Games::BM04::Bm04GameRuleManager;
using Games::BM04::Bm04GameUIHandler;
using Games::BM04::Bm04Scenes;

// Game(), View() and Effect() dereference whatever the scene search finds, so they may be used
// only while the game scene is loaded. They search anew on every call and therefore stay correct
// after an unload and reload.
class Bm04Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        engine::Random::Seed(404);
        data = MakeGameData(Bm04Scenes::kGameScene);
        data->timeLevel = data->defaulTime = 3;
        // A hint time of 0 keeps the hint out of the tests that do not ask for it.
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm04Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm04GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm04GameRuleManager>(*data, Bm04Scenes::kGameScene, level);
    }
    void Unload() {
        engine::SceneManager::UnloadSceneAsync(Bm04Scenes::kGameScene);
        // The unload is asynchronous; the frames let it finish before the next case loads the same
        // scene.
        RunFrames(2);
    }
    static Bm04GameRuleManager& Game() {
        return *engine::SceneManager::FindObjectOfType<Bm04GameRuleManager>();
    }
    static Bm04GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm04GameUIHandler>(); }
    static Bm04GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm04GameEffectHandler>();
    }
    // The shown button whose object is (or is not) the heaviest.
    static engine::ui::Button* ButtonFor(bool right) {
        const auto& view = View();
        // shownObjects and lastAnswer run in parallel: entry k of one is the object on button k of
        // the other. Asking for a wrong button gives the first one found.
        for (std::size_t k = 0; k < view.shownObjects().size(); ++k)
            if (Game().currentTopicData()->IsRight(view.shownObjects()[k]) == right)
                return view.lastAnswer()[k];
        return nullptr;
    }
    // The ASSERT macros return from this helper only, so the calling test carries on after a
    // failure here. The wait runs slightly past the topic delay, so the next topic is up when the
    // helper returns.
    void Answer(bool right) {
        auto* button = ButtonFor(right);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Tap(*button));
        RunSeconds(Bm04GameRuleManager::kNextTopicDelay + 0.05);
    }
    std::vector<int> Difficulties() const {
        std::vector<int> levels;
        for (const auto& level : data->ans_level)
            levels.push_back(level.difficulty);
        return levels;
    }

    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm04Game, EachLevelShowsItsScalesAndButtonsWithTheHeavierObjectOnTheSinkingPan) {
    const struct {
        int level;
        std::size_t scales;
    } cases[] = {{3, 1}, {4, 2}, {7, 2}, {8, 3}};
    for (const auto& c : cases) {
        for (int topic = 0; topic < 8; ++topic) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " topic " + std::to_string(topic));
            // The first topic comes from loading the scene; the other seven replace it in place,
            // which also shows that scales and buttons of the previous topic are not left in the
            // lists.
            if (topic == 0)
                Play(c.level);
            else
                Game().ChangeTopic();
            const auto& scales = Effect().last_libra();
            ASSERT_EQ(scales.size(), c.scales);
            ASSERT_EQ(View().lastAnswer().size(), c.scales + 1);
            const auto& objects = Game().currentTopicData()->topicSpriteData;
            for (std::size_t i = 0; i < scales.size(); ++i) {
                const auto* scale = scales[i];
                ASSERT_TRUE(scale->gameObject().activeInHierarchy());
                // Neighbouring objects share a scale: scale i compares objects i and i + 1. At
                // level 8 that is three scales for four objects, and the last object is the
                // answer.
                EXPECT_EQ(scale->heavier(), objects[i + 1]) << "the object nearer the answer sinks";
                EXPECT_EQ(scale->lighter(), objects[i]);
                EXPECT_GE(scale->heavierShown(), 1);
                // The sinking pan shows no more copies than the other, so the number of pictures
                // cannot suggest the wrong side.
                EXPECT_LE(scale->heavierShown(), scale->lightShown());
                EXPECT_EQ(scale->mirrored(), Game().currentTopicData()->LibraDirection[i] == 1);
            }
            // Counts the buttons the topic accepts; exactly one may be right.
            int marked = 0;
            for (const auto* button : View().lastAnswer())
                EXPECT_TRUE(button->gameObject().activeSelf());
            for (const auto& object : View().shownObjects())
                marked += Game().currentTopicData()->IsRight(object);
            EXPECT_EQ(marked, 1);
        }
        if (c.level == 8) {
            if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
                engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm04_topic.png",
                                                 1024, 768);
        }
        Unload();
    }
}

TEST_F(Bm04Game, ThreeRightAnswersRaiseTheLevelWhileBelowTheTop) {
    // Three right answers at a level raise it and reset the count, and wrong answers leave the
    // count alone. In the first case the rights are answers 1, 3 and 4, so level 3 becomes 4 with
    // count 0. At the maximum there is no reset, so four rights at level 6 give count 4.
    const struct {
        const char* name;
        int start, maximum;
        std::vector<bool> answers;
        int level;
        std::vector<int> levels;
        int count;
    } cases[] = {
        {"right wrong right right", 3, 10, {true, false, true, true}, 4, {3, 4}, 0},
        {"three rights twice", 3, 10, {true, true, true, true, true, true}, 5, {3, 4, 5}, 0},
        {"wrong answers keep the count", 5, 10, {true, false, false, true}, 5, {5}, 2},
        {"at the top the count grows", 6, 6, {true, true, true, true}, 6, {6}, 4},
        {"a start above the range is clamped", 14, 10, {true, true, true}, 10, {10}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The maximum has to be in place before Play, because the start level is clamped while the
        // game loads.
        data->maxDifficulty = c.maximum;
        auto& game = Play(c.start);
        for (bool right : c.answers)
            Answer(right);
        EXPECT_EQ(game.currentLevel(), c.level);
        EXPECT_EQ(game.currentTopicData()->Level, c.level);
        EXPECT_EQ(Difficulties(), c.levels);
        EXPECT_EQ(game.currentLevelCorrectTimes(), c.count);
        EXPECT_EQ(data->GetTotalTopicCount(), static_cast<int>(c.answers.size()));
        Unload();
    }
}

TEST_F(Bm04Game, ASecondTapOnATopicRecordsNothingAndTheHintMarksTheHeaviest) {
    data->SetGamePromptTime(3);
    auto& game = Play(4);
    RunSeconds(3.05);
    ASSERT_NE(View().currentPrompt(), nullptr);
    EXPECT_TRUE(View().currentPrompt()->activeSelf());
    // The wrong button goes first: had the right tap after it counted, the score would no longer
    // be 0 and the topic count would be 2.
    ASSERT_TRUE(Tap(*ButtonFor(false)));
    ASSERT_TRUE(Tap(*ButtonFor(true)));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_EQ(game.fraction(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    RunSeconds(Bm04GameRuleManager::kNextTopicDelay + 0.05);
    EXPECT_FALSE(View().currentPrompt()->activeSelf()) << "a new topic hides the marker";
}

TEST_F(Bm04Game, PlaysFromTheGuideToTheResult) {
    data->timeLevel = data->defaulTime = 1;
    engine::SceneManager::LoadScene(Bm04Scenes::kGuideScene, engine::LoadSceneMode::Additive);
    RunFrames(2);
    ASSERT_TRUE(Tap("btn_introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm04Scenes::kGameScene));
    RunFrames(2);
    for (bool right : {true, true, false, true})
        Answer(right);
    EXPECT_EQ(Difficulties(), (std::vector<int>{1, 2}));
    // Three right answers at 10 points each; the third also opens level 2, which has no answers
    // yet.
    EXPECT_EQ(Game().fraction(), 30);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 70));
    RunFrames(3);
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    EXPECT_EQ(data->GetAnsLevelCombineString(), "1, 32, 0"); // level, right answers at it
    EXPECT_FALSE(IsLoaded(Bm04Scenes::kGameScene));
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

} // namespace
