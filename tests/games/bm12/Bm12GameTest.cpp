/*
 * Runs the bm12 game through taps on its bowls and checks which tap counts, how the three rows of
 * medicines move down, the answer times, the hint hand, the time-out and the way from guide to
 * result. Rule manager, rows and bowls are looked up by type in the loaded scene, while the
 * recorded answers are read from the fixture's data object. A test that needs known medicines
 * fills the draw script before Play; the others ask Target() which bowl is right at that moment.
 */
#include "games/bm12/Bm12GameRuleManager.h"
#include "games/bm12/Bm12Scenes.h"
#include "games/bm12/BowlHandler.h"
#include "games/bm12/MedicineDropHandler.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/anim/Animator.h"
#include "engine/automation/FrameComposer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>

namespace {

using Games::BM12::Bm12GameRuleManager;
using Games::BM12::Bm12Scenes;
using Games::BM12::BowlHandler;
using Games::BM12::MedicineDropHandler;

class Bm12Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm12");
        data->timeLevel = data->defaulTime = 3;
        data->SetGamePromptTime(0);
        // The builder runs at each load and reaches data and draws through the fixture, so it sees
        // them as they stand then. Tests can therefore change both after SetUp, as long as they do
        // it before the scene is loaded.
        engine::SceneRegistry::Register(Bm12Scenes::kGameScene, [this](engine::Scene& scene) {
            Bm12Scenes::BuildGame(scene, data.get());
            if (draws.empty()) return;
            for (auto* root : scene.GetRootGameObjects())
                if (auto* rows = root->GetComponentInChildren<MedicineDropHandler>(true))
                    rows->SetDraw([this](int min, int) {
                        // A script that runs dry goes on with the lowest value allowed. The upper
                        // bound is not looked at, so scripted numbers have to be valid positions
                        // and pictures.
                        if (draws.empty()) return min;
                        const int next = draws.front();
                        draws.pop_front();
                        return next;
                    });
        });
        engine::SceneRegistry::Register(Bm12Scenes::kGuideScene, [this](engine::Scene& scene) {
            Bm12Scenes::BuildGuide(scene, data.get());
        });
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // The two frames let the scene load and start before the lookup, whose result is dereferenced
    // without a check.
    Bm12GameRuleManager& Play() {
        engine::SceneManager::LoadScene(Bm12Scenes::kGameScene, engine::LoadSceneMode::Additive);
        RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<Bm12GameRuleManager>();
    }
    static MedicineDropHandler& Rows() {
        return *engine::SceneManager::FindObjectOfType<MedicineDropHandler>();
    }
    static BowlHandler& Bowls() { return *engine::SceneManager::FindObjectOfType<BowlHandler>(); }
    static bool TapBowl(int position) { return Tap(*Bowls().bowls[static_cast<std::size_t>(position)]); }
    // A right tap can move the target to another bowl, so ask again for each tap instead of
    // keeping the value.
    static int Target() { return Rows().currentThirdRowData().pos; }
    // The positions of the visible renderers of a row.
    static std::vector<int> Shown(const MedicineDropHandler::Renderers& row) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    static std::string HandState(int position) {
        return Bowls()
            .Anim_promptHands[static_cast<std::size_t>(position)]
            ->GetCurrentAnimatorStateInfo(0)
            .name;
    }
    // The list of levels can still be empty, hence the guard. Wrong taps add nothing to this
    // count.
    std::size_t Answers() const {
        return data->ans_level.empty() ? 0 : data->ans_level[0].answerElementList.size();
    }

    std::unique_ptr<GameDataScriptableObject> data;
    // Pairs of position and picture draws for the rows, top row first; empty: engine random.
    std::deque<int> draws;
};

TEST_F(Bm12Game, OnlyTheBowlUnderTheLowestMedicineCountsAndDropsTheRows) {
    // Top at 1, middle at 3, bottom at 4; the drop then draws 0 for the top. The last pair stays
    // unused, since one right tap makes one drop.
    draws = {1, 0, 3, 1, 4, 0, 0, 1, 2, 0};
    auto& game = Play();
    auto& rows = Rows();
    EXPECT_EQ(Shown(rows.lt_firstRow), std::vector<int>{1});
    EXPECT_EQ(Shown(rows.lt_secondRow), std::vector<int>{3});
    EXPECT_EQ(Shown(rows.lt_thirdRow), std::vector<int>{4});

    // Bowls 1 and 3 stand under the two upper medicines, bowl 0 under none, so neither kind of
    // wrong bowl may count.
    for (int wrong : {1, 3, 0})
        ASSERT_TRUE(TapBowl(wrong));
    EXPECT_EQ(Answers(), 0u);
    EXPECT_EQ(game.fraction(), 0);
    EXPECT_EQ(Target(), 4);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "答錯，沒得到分數"));

    ASSERT_TRUE(TapBowl(4));
    EXPECT_EQ(Answers(), 1u);
    EXPECT_EQ(game.fraction(), data->answer_score);
    // Each row has taken over the position above it: 4 gave way to 3, 3 to 1, and 1 to the newly
    // drawn 0.
    EXPECT_EQ(Shown(rows.lt_thirdRow), std::vector<int>{3});
    EXPECT_EQ(Shown(rows.lt_secondRow), std::vector<int>{1});
    EXPECT_EQ(Shown(rows.lt_firstRow), std::vector<int>{0});
    // Light and points play at the tapped bowl 4, although the target has already moved on to 3.
    EXPECT_EQ(Bowls().Anim_bowlLights[4]->GetCurrentAnimatorStateInfo(0).name, BowlHandler::kBowlLightFade);
    EXPECT_EQ(Bowls().Anim_additionFractions[4]->GetCurrentAnimatorStateInfo(0).name,
              BowlHandler::kAdditionFractionFade);
    EXPECT_EQ(Bowls().txt_additionFractions[4]->text(), "+10");
    ASSERT_EQ(data->ans_level.size(), 1u);
    EXPECT_EQ(data->ans_level[0].difficulty, 10);
}

TEST_F(Bm12Game, AMedicineAtTheSamePositionAsTheOneBelowMakesTheSameBowlRightTwice) {
    // Top 0, middle 2 with the second picture, bottom 2 with the first; the drop draws top 4.
    draws = {0, 0, 2, 1, 2, 0, 4, 0};
    Play();
    ASSERT_TRUE(TapBowl(2));
    // The bottom medicine at 2 was replaced by the middle one, also at 2, so only the picture can
    // tell that a drop took place.
    EXPECT_EQ(Target(), 2);
    // The row shows the drawn picture, also when the position did not change.
    const auto* shown = Rows().lt_thirdRow[2];
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->shape(), Rows().thirdRowMedicineSprites[1].shape);
    ASSERT_TRUE(TapBowl(2));
    EXPECT_EQ(Answers(), 2u);
}

TEST_F(Bm12Game, AnswersAreTimedFromTheStartThenFromThePreviousRightTap) {
    Play();
    RunSeconds(2);
    ASSERT_TRUE(TapBowl(Target()));
    RunSeconds(1);
    // One position further, wrapping from 4 to 0, is a wrong bowl wherever the target is. This tap
    // is not recorded and does not restart the clock, so the second answer takes 1 + 1.5 = 2.5 s.
    ASSERT_TRUE(TapBowl((Target() + 1) % 5));
    RunSeconds(1.5);
    ASSERT_TRUE(TapBowl(Target()));
    ASSERT_EQ(Answers(), 2u);
    const auto& answers = data->ans_level[0].answerElementList;
    // The values are compared as seconds, whatever the name of the field says.
    EXPECT_NEAR(answers[0].millisecond, 2.0, 0.05);
    EXPECT_NEAR(answers[1].millisecond, 2.5, 0.05);
    EXPECT_EQ(answers[1].answer_number, 2);
    EXPECT_TRUE(answers[1].isAnsCorrect);
}

TEST_F(Bm12Game, TheHintHandPointsAtTheTargetAtTheTickThatEmptiesItsTime) {
    // The hint time runs down in ticks one second apart that keep their beat from the start of the
    // game. A right tap at 3.5 sets it back to 3, the ticks at 4, 5 and 6 empty it, and the hand
    // comes at 6, not at 6.5.
    const struct {
        const char* name;
        float delay;
        double tapAt; // 0: no tap
        double checkAt;
        bool shown;
    } cases[] = {{"before the delay", 3, 0, 2.9, false},
                 {"at the delay", 3, 0, 3.05, true},
                 {"a right tap refills the time, the ticker keeps its beat", 3, 3.5, 5.9, false},
                 {"then it shows at the third tick after the tap", 3, 3.5, 6.05, true},
                 {"no hint", 0, 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        Play();
        // Engine time runs on from case to case, so the times of the table are measured from here.
        const double start = engine::Time::time();
        if (c.tapAt > 0) {
            RunUntil([&] { return engine::Time::time() - start >= c.tapAt; });
            ASSERT_TRUE(TapBowl(Target()));
        }
        RunUntil([&] { return engine::Time::time() - start >= c.checkAt; });
        // Looks at all five hands, so a hand moving at a wrong bowl fails as well as a missing
        // one.
        for (int position = 0; position < 5; ++position)
            EXPECT_EQ(HandState(position) == BowlHandler::kPromptHandMove, c.shown && position == Target())
                << position;
        // If the scene stayed, the next case's lookups by type could find the objects of this one.
        engine::SceneManager::UnloadSceneAsync(Bm12Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm12Game, AfterTheTimeOutTheBowlsTakeNoTaps) {
    // An empty scene takes the place of the result, so the hand-off after the time-out has
    // something to load that does nothing.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    data->timeLevel = data->defaulTime = 1;
    data->SetGamePromptTime(3);
    auto& game = Play();
    // One minute of play and a moment more. The game scene must still be loaded at this point,
    // because Target() and Bowls() dereference what they find.
    RunSeconds(60.1);
    EXPECT_FALSE(TapBowl(Target()));
    EXPECT_EQ(Answers(), 0u);
    EXPECT_EQ(game.fraction(), 0);
    for (const auto* bowl : Bowls().bowls)
        EXPECT_FALSE(bowl->enabled());
}

// From the guide's start button through a few taps to the result scene.
TEST_F(Bm12Game, PlaysFromTheGuideToTheResultHandOff) {
    data->timeLevel = data->defaulTime = 1;
    data->SetGamePromptTime(3);
    LoadSingle(Bm12Scenes::kGuideScene);
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm12Scenes::kGameScene));
    RunFrames(2);
    EXPECT_FALSE(IsLoaded(Bm12Scenes::kGuideScene));
    for (int tap = 0; tap < 5; ++tap) {
        // The third tap goes to a wrong bowl, which leaves four right ones at 10 points, the 40
        // expected below.
        ASSERT_TRUE(TapBowl(tap == 2 ? (Target() + 2) % 5 : Target()));
        RunSeconds(0.5);
    }
    EXPECT_EQ(TextOf("txt_totalFraction"), "40");
    // With the 0.5 s after the last tap this is beyond the hint delay of 3 s, so a saved picture
    // shows the hand too.
    RunSeconds(3.2);
    if (const char* folder = std::getenv("PELLORA_SCREENSHOT_DIR")) {
        engine::automation::FrameComposer composer;
        EXPECT_TRUE(engine::render::Screenshot::Save(
            composer.Compose(), std::filesystem::path(folder) / "bm12_topic.png", 2048, 1536));
    }
    // The limit of 70 s leaves room for the whole minute of play.
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 70));
    // The game scene may still be loaded when the result scene appears, hence a wait of its own.
    RunUntil([] { return !IsLoaded(Bm12Scenes::kGameScene); });
    EXPECT_FALSE(IsLoaded(Bm12Scenes::kGameScene));
    ASSERT_NE(ResultProbe(), nullptr);
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // Five taps but four records, as the wrong one is not filed.
    EXPECT_EQ(data->GetTotalTopicCount(), 4);
    EXPECT_EQ(data->GetTotalAnswerCorrectCount(), 4);
}

} // namespace
