/*
 * Plays the bm16 gopher game through its registered scenes with simulated taps and checks score,
 * level, statistics, pause and a simulated player's results. HitNext runs the game until UpHole
 * finds a gopher of the wanted type, then taps its button. The effects of a hit are read from
 * three places: the rule manager for score and level, the bar for the statistics, and the session
 * data for the recorded answers. Board and Bar dereference what they find, so the game scene must
 * be loaded before they are used. The last part plays whole sessions from a fixed seed and holds
 * the scores against the comment bands of the shipped data.
 */
#include "games/bm16/Bm16GameRuleManager.h"
#include "games/bm16/Bm16GameUIHandler.h"
#include "games/bm16/Bm16Scenes.h"
#include "games/bm16/Bm16SystemUIHandler.h"

#include "app/AssetDatabase.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Games::BM16;

class Bm16Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm16");
        // The base score of the first hit in a run; the expected points 5, 10 and 20 below are
        // this value times one, two and four.
        data->answer_score = 5;
        RegisterScenesOf<Bm16Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm16GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm16GameRuleManager>(*data, Bm16Scenes::kGameScene, level);
    }
    static Bm16GameUIHandler& Board() { return *engine::SceneManager::FindObjectOfType<Bm16GameUIHandler>(); }
    static Bm16SystemUIHandler& Bar() {
        return *engine::SceneManager::FindObjectOfType<Bm16SystemUIHandler>();
    }
    // A gopher of the type risen out of its hole far enough to be tapped.
    static HolePrefab* UpHole(GophersType type) {
        for (auto* hole : Board().holePrefabList)
            if (hole->isAppear() && !hole->isSinking() && hole->holeData().gophersType == type &&
                hole->gopherY() > HolePrefab::kDownY / 2)
                return hole;
        return nullptr;
    }
    // Waits for a gopher of the type to show, then taps it.
    HolePrefab* HitNext(GophersType type) {
        HolePrefab* hole = nullptr;
        if (!RunUntil([&] { return (hole = UpHole(type)) != nullptr; }, 30)) return nullptr;
        return Tap(*hole->button_gophers) ? hole : nullptr;
    }
    std::vector<int> Difficulties() const { return DifficultiesOf(*data); }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm16Game, FromTheGuideHitsInARowScoreMoreAndRaiseTheLevelUntilTheResultScene) {
    LoadSingle(Bm16Scenes::kGuideScene);
    RunFrames(1);
    ASSERT_TRUE(Tap("btn_introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm16Scenes::kGameScene));
    RunFrames(2);
    auto& game = *engine::SceneManager::FindObjectOfType<Bm16GameRuleManager>();

    // The score doubles with each hit in a row and stays at four times the base from the third hit
    // on: 5 + 10 + 20 + 20 = 55.
    const int points[] = {5, 10, 20, 20};
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* hole = HitNext(GophersType::Demon);
        ASSERT_NE(hole, nullptr);
        total += points[i];
        EXPECT_EQ(game.fraction(), total);
        EXPECT_TRUE(hole->isSinking());
        EXPECT_EQ(hole->text_fraction->text(), "+" + std::to_string(points[i]));
        ASSERT_FALSE(Tap(*hole->button_gophers)) << "a sinking gopher cannot be hit again";
        // The picture is taken after the third hit and only if the environment names a folder; an
        // ordinary run skips it.
        if (i == 2) {
            if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
                engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm16_topic.png",
                                                 1024, 768);
        }
    }
    // Each right hit raises the level by one, so four hits lead from level 1 to 5.
    EXPECT_EQ(game.currentLevel(), 5);
    EXPECT_EQ(game.fraction(), 55);
    EXPECT_EQ(data->GetTotalTopicCount(), 4);
    EXPECT_EQ(Bar().totalHitAmount(), 4);

    // Left alone, demons escape: each one counts in the statistics only.
    RunSeconds(8);
    // The bar's total takes in escaped gophers, while the topic count of the session data stays at
    // the four that were hit.
    EXPECT_GT(Bar().totalAmount(), 4);
    EXPECT_EQ(Bar().Text_StatisticsHit->text(), "4 / " + std::to_string(Bar().totalAmount()));
    EXPECT_EQ(data->GetTotalTopicCount(), 4);

    // Long enough for the rest of the session to run out, after which the result scene must
    // replace the game scene and receive the same data object.
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm16Scenes::kGameScene));
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // Level 5 is listed because it was reached, although no answer was given there; that is why
    // the loop below checks just the first four entries.
    EXPECT_EQ(Difficulties(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int level = 0; level < 4; ++level) {
        ASSERT_EQ(data->ans_level[static_cast<std::size_t>(level)].answerElementList.size(), 1u);
        EXPECT_EQ(data->ans_level[static_cast<std::size_t>(level)].answerElementList[0].score, points[level]);
    }
}

TEST_F(Bm16Game, AnAngelHitIsWrongAndBreaksTheRun) {
    // Level 10 is the top, so hits can be tested here without a change of level: all answers land
    // in one entry, ans_level[0].
    auto& game = Play(10);
    ASSERT_NE(HitNext(GophersType::Demon), nullptr);
    ASSERT_NE(HitNext(GophersType::Demon), nullptr);
    EXPECT_EQ(game.continuousCorrectAnswer(), 2);
    // This is the value of the next hit, not of the last one: after 5 and 10 it stands at 20. The
    // angel puts it back to 5 and leaves the score at 5 + 10 = 15.
    EXPECT_EQ(game.GetCurrentAdditionFraction(), 20);
    auto* angel = HitNext(GophersType::Angel);
    ASSERT_NE(angel, nullptr);
    EXPECT_TRUE(angel->gameObject_fault->activeSelf());
    EXPECT_FALSE(angel->image_fraction->gameObject().activeSelf());
    EXPECT_EQ(game.continuousCorrectAnswer(), 0);
    EXPECT_EQ(game.GetCurrentAdditionFraction(), 5);
    EXPECT_EQ(game.fraction(), 15);
    EXPECT_EQ(game.currentLevel(), 10) << "a hit at the top adds no level";
    EXPECT_EQ(Difficulties(), (std::vector<int>{10}));
    const auto& recorded = data->ans_level[0].answerElementList;
    // The wrong hit is recorded too, as the third answer with score 0, but the bar's hit count
    // stays at two.
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_FALSE(recorded[2].isAnsCorrect);
    EXPECT_EQ(recorded[2].score, 0);
    EXPECT_EQ(Bar().totalHitAmount(), 2);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "錯誤"));
    // The fault mark belongs to this one appearance and must be gone once the hole is empty, or
    // the next gopher would show it.
    RunUntil([&] { return !angel->isAppear(); });
    EXPECT_FALSE(angel->gameObject_fault->activeSelf());
}

TEST_F(Bm16Game, AGopherRisesStaysAndSinksWhileThePauseHoldsItStill) {
    auto& game = Play(1);
    // The first wave at level 1 holds a single gopher, so its hill position names the one hole to
    // follow.
    ASSERT_EQ(game.topicData().topicDataList.size(), 1u);
    auto* hole = Board().HoleAt(game.topicData().topicDataList[0].hillPosition);
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->isAppear());
    // Half a second is well short of the 104 frames of the rise, so the pause catches the gopher
    // between its two end positions.
    RunSeconds(0.5);
    ASSERT_TRUE(Tap("btn_pause"));
    const float heldAt = hole->gopherY();
    EXPECT_GT(heldAt, HolePrefab::kDownY);
    EXPECT_LT(heldAt, HolePrefab::kUpY);
    RunSeconds(3);
    // Exact equality is meant: while paused the gopher may not move by even a fraction.
    EXPECT_EQ(hole->gopherY(), heldAt);
    ASSERT_FALSE(Tap(*hole->button_gophers)) << "the pause panel takes the tap";
    ASSERT_TRUE(Tap("btn_continue"));
    // 104 frames up, 4 s up, 104 frames down; one new wave may come meanwhile but finds no room.
    RunUntil([&] { return hole->gopherY() == HolePrefab::kUpY; });
    // 3.9 s and then 0.2 s more bracket the 4 s stay: still up at 3.9 s, sinking by 4.1 s.
    RunSeconds(3.9);
    EXPECT_FALSE(hole->isSinking());
    RunSeconds(0.2);
    EXPECT_TRUE(hole->isSinking());
    RunUntil([&] { return !hole->isAppear(); });
    // An untouched gopher counts as one in the total, but neither as a hit nor as an answered
    // topic.
    EXPECT_EQ(Bar().totalAmount(), 1);
    EXPECT_EQ(Bar().totalHitAmount(), 0);
    EXPECT_EQ(data->GetTotalTopicCount(), 0);
}

// A steady player who looks at the board every `lookEvery` seconds of game time and hits one demon
// whose head shows, sparing angels; the session runs its full length from level 1.
struct SteadyPlay {
    int hits = 0;
    int score = 0;
};

class Bm16SteadyPlayer : public Bm16Game {
protected:
    // Seeds the generator and sets the session length before the scene loads, since both must be
    // in place when play begins. Each look allows at most one tap. The score is read before the
    // scene is unloaded, because the rule manager goes with it, and the two frames afterwards let
    // the unloading finish so that another session can follow.
    SteadyPlay PlaySession(double lookEvery, std::uint32_t seed, int minutes) {
        engine::Random::Seed(seed);
        data->timeLevel = data->defaulTime = minutes;
        auto& game = Play(1);
        const double end = engine::Time::time() + minutes * 60.0;
        SteadyPlay play;
        // Stops before a look that would reach the end, so the board still exists whenever it is
        // searched. Three minutes at 0.6 s give about 300 looks.
        while (engine::Time::time() + lookEvery < end) {
            RunSeconds(lookEvery);
            if (auto* hole = HeadShowing(); hole && Tap(*hole->button_gophers)) ++play.hits;
        }
        play.score = game.fraction();
        engine::SceneManager::UnloadSceneAsync(Bm16Scenes::kGameScene);
        RunFrames(2);
        return play;
    }
    // Like UpHole, but for demons alone and with a fixed height above the lowest position: the
    // player reacts as soon as 50 units of the gopher show.
    static HolePrefab* HeadShowing() {
        for (auto* hole : Board().holePrefabList)
            if (hole->isAppear() && !hole->isSinking() &&
                hole->holeData().gophersType == GophersType::Demon &&
                hole->gopherY() > HolePrefab::kDownY + kHeadHeight)
                return hole;
        return nullptr;
    }
    static constexpr float kHeadHeight = 50;
};

TEST_F(Bm16SteadyPlayer, ScoresWithinTheShippedScale) {
    auto assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
    ASSERT_NE(assets, nullptr);
    const auto* shipped = assets->FindGameData("bm16");
    ASSERT_NE(shipped, nullptr);
    // The score per hit must be the shipped one, or the result could not be compared with the
    // shipped bands.
    data->answer_score = shipped->answer_score;
    // The bands come from the calibration players' medians; a single session may pass the radar's top,
    // so only the comment bands are held here.
    const auto strong = PlaySession(0.6, 1, shipped->defaulTime);
    EXPECT_GE(strong.score, shipped->Superb);
    // Both sessions start from the same seed and differ in the time between looks, so the slower
    // player must end with the lower score.
    const auto slower = PlaySession(1.0, 1, shipped->defaulTime);
    EXPECT_GE(slower.score, shipped->Excellent);
    EXPECT_LT(slower.score, strong.score);
}

} // namespace
