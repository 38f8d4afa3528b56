/*
 * Plays BM07 in simulated time through real taps and checks the topics, scores, tower and ending.
 * A topic shows clouds one after another, and they must be tapped in the order they appeared; the
 * first tap out of order decides the topic as wrong. Helpers wait until the game accepts answers,
 * translate the order of appearance into pool clouds and tap those. Results are read from the game
 * data that the tests share with the running scenes, while the views are looked up in the loaded
 * scene. After a decided topic, a test must run past the next-topic delay before it looks at the
 * new one.
 */
#include "framework/games/ScatterPlacement.h"
#include "games/bm07/Bm07GameEffectHandler.h"
#include "games/bm07/Bm07GameRuleManager.h"
#include "games/bm07/Bm07GameUIHandler.h"
#include "games/bm07/Bm07GuideManager.h"
#include "games/bm07/Bm07Scenes.h"
#include "games/bm07/CloudPrefab.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <cstdlib>

namespace {

using namespace Games::BM07;

// Holds the game data for the whole test, so a test can change its limits and design values before
// Play and read the recorded answers afterwards, even once the game scene is gone.
class Bm07Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm07");
        data->maxDifficulty = 7;
        data->answer_score = 20;
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm07Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // Set design values before this call. The reference belongs to the loaded scene and must not
    // be used after that scene unloads.
    Bm07GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm07GameRuleManager>(*data, Bm07Scenes::kGameScene, level);
    }
    // Looked up on each call instead of being kept, because a test may unload the scene and load a
    // new one. The result is dereferenced unchecked, so the game scene must be loaded.
    static Bm07GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm07GameUIHandler>(); }
    static Bm07GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm07GameEffectHandler>();
    }
    static CloudPrefab& Cloud(int index) { return *View().cloudPrefabList[static_cast<std::size_t>(index)]; }
    // A point of the sky that no shown cloud covers.
    static std::optional<std::pair<float, float>> EmptySkyPoint(const engine::render::RectF& sky) {
        // Tries a grid of points 40 apart, starting 20 inside the sky's corner, and returns the
        // first free one. A cloud's edges count as covered, so the point can't sit on a border.
        // When clouds cover the whole grid the result is nullopt.
        for (float y = sky.y + 20; y < sky.y + sky.h; y += 40)
            for (float x = sky.x + 20; x < sky.x + sky.w; x += 40) {
                bool covered = false;
                for (const auto* cloud : View().cloudPrefabList) {
                    if (!cloud->gameObject().activeInHierarchy()) continue;
                    const auto r = cloud->gameObject().GetComponent<engine::RectTransform>()->screenRect();
                    covered = covered || (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h);
                }
                if (!covered) return std::pair{x, y};
            }
        return std::nullopt;
    }
    // isAnswer() is true while answers are closed: as the clouds appear and again once the topic
    // is decided. Waiting for false is therefore what opens the tapping.
    void WaitForAnswering(const Bm07GameRuleManager& game) {
        ASSERT_TRUE(RunUntil([&game] { return !game.isAnswer(); }));
    }
    // Taps the topic's clouds in the given order of appearance (0 = first to appear).
    void TapInOrder(const Bm07GameRuleManager& game, const std::vector<int>& order) {
        WaitForAnswering(game);
        // The list is a copy, so the order stays fixed while the taps change the game. Its
        // positions are the order of appearance, and cloudIndex names the pool cloud shown for
        // that position: {0, 2} taps the first and the third cloud to appear, wherever they are in
        // the pool.
        const auto clouds = game.topicData()->cloudDatas;
        for (int appeared : order)
            ASSERT_TRUE(Tap(Cloud(clouds[static_cast<std::size_t>(appeared)].cloudIndex))) << appeared;
    }
    void Solve(const Bm07GameRuleManager& game) {
        WaitForAnswering(game);
        // The right answer is the order of appearance itself, so three clouds give {0, 1, 2}.
        std::vector<int> order(game.topicData()->cloudDatas.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        TapInOrder(game, order);
    }
    // Flattens the answers of all level entries in the order they were recorded. Entries without
    // answers add nothing, so the length is the number of decided topics.
    [[nodiscard]] std::vector<int> Scores() const {
        std::vector<int> scores;
        for (const auto& level : data->ans_level)
            for (const auto& answer : level.answerElementList)
                scores.push_back(answer.score);
        return scores;
    }
    static int ShownClouds() {
        int shown = 0;
        for (auto* cloud : View().cloudPrefabList)
            shown += cloud->isShown();
        return shown;
    }
    // Does nothing unless the screenshot folder is set in the environment, so an ordinary run
    // writes no images.
    static void Shoot(const char* name) {
        if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
            engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / name, 1024, 768);
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm07Game, FromTheGuideThreeSolvedTopicsBringTheNextCountAndTheLevelsFollowTheRecordRule) {
    LoadSingle(Bm07Scenes::kGuideScene);
    RunFrames(1);
    auto* guide = engine::SceneManager::FindObjectOfType<Bm07GuideManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(Tap("btn_introduction"));
    EXPECT_TRUE(guide->isAnimating());
    // The hand stops on its target, below the first cloud, and taps it there.
    ASSERT_TRUE(RunUntil([&] { return guide->cloudPrefabPool[0]->resultPrompt->gameObject().activeSelf(); }));
    const auto cloud = guide->cloudPrefabPool[0]->cloudData.localPosition;
    const auto hand = guide->cloudAnswerPrompt->anchoredPosition();
    EXPECT_FLOAT_EQ(hand.x, cloud.x);
    EXPECT_FLOAT_EQ(hand.y, cloud.y - Bm07GuideManager::kHandBelowCloud);
    Shoot("bm07_guide_demo.png");
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_FALSE(guide->isAnimating());
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm07Scenes::kGameScene));
    RunFrames(2);
    auto& game = *engine::SceneManager::FindObjectOfType<Bm07GameRuleManager>();

    for (int topic = 0; topic < 3; ++topic) {
        EXPECT_EQ(game.topicData()->level, 1);
        Solve(game);
        if (topic == 0) Shoot("bm07_play.png");
        // The extra 0.05 seconds steps past the delay, so that the next loop reads the new topic
        // and not the one just solved.
        RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
    }
    EXPECT_EQ(game.currentLevel(), 2);
    EXPECT_EQ(game.topicData()->cloudDatas.size(), 2u);
    WaitForAnswering(game);
    EXPECT_EQ(ShownClouds(), 2);

    // Nobody answers the two-cloud topic, so the session ends on its clock with that topic still
    // open.
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm07Scenes::kGameScene));
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // Reads as the entries "1, 3", "1, 0", "1, 0" and "2, 0", each a level and its right answers,
    // joined without a separator. The topic left open at level 2 adds no answer, hence the total
    // of three below.
    EXPECT_EQ(data->GetAnsLevelCombineString(), "1, 31, 01, 02, 0");
    EXPECT_EQ(data->GetTotalTopicCount(), 3);
}

TEST_F(Bm07Game, TappingTheSecondCloudFirstRecordsOneWrongTopicKeepsTheCountAndEndsTheStreak) {
    auto& game = Play(3);
    Solve(game);
    EXPECT_EQ(game.ConsecutiveCorrect(), 1);
    RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
    // A right tap, then the third cloud before the second: the right tap counts for nothing.
    TapInOrder(game, {0, 2});
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "錯誤，回答的數字為"));
    // The solved topic scores 20 and the failed one a single 0. Its right first tap leaves no
    // entry of its own.
    EXPECT_EQ(Scores(), (std::vector<int>{20, 0}));
    EXPECT_FALSE(data->ans_level[0].answerElementList[1].isAnsCorrect);
    EXPECT_EQ(game.ConsecutiveCorrect(), 0);
    EXPECT_TRUE(game.isAnswer()) << "the topic is decided";
    RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
    EXPECT_EQ(game.currentLevel(), 3);
    EXPECT_EQ(game.topicData()->cloudDatas.size(), 3u);
}

TEST_F(Bm07Game, TapsThatAreNotAnswersRecordNothing) {
    auto& game = Play(2);
    // Stops while the clouds are still appearing, which the assertion on isAnswer() confirms
    // before the early tap is tried.
    RunSeconds(0.6);
    ASSERT_TRUE(game.isAnswer());
    EXPECT_FALSE(Tap(Cloud(0))) << "a cloud takes no tap while the clouds appear";
    WaitForAnswering(game);
    // A wrong tap decides the topic; the other cloud still shows and takes taps, which the game's own
    // guard refuses before the shared one.
    const auto clouds = game.topicData()->cloudDatas;
    // With two clouds, tapping the second to appear is already wrong. The next tap still reaches
    // its cloud, so Tap returns true, and the refusal shows in the log and in the unchanged topic
    // count.
    ASSERT_TRUE(Tap(Cloud(clouds[1].cloudIndex)));
    ASSERT_TRUE(Tap(Cloud(clouds[0].cloudIndex)));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "尚未開放回答"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
    WaitForAnswering(game);
    // A hidden pool cloud takes no tap where it rests, and empty sky records nothing.
    EXPECT_FALSE(Tap(Cloud(Bm07Scenes::kCloudPool - 1)));
    const auto sky = Cloud(0).gameObject().parent()->GetComponent<engine::RectTransform>()->screenRect();
    const auto skyPoint = EmptySkyPoint(sky);
    ASSERT_TRUE(skyPoint.has_value());
    EXPECT_FALSE(engine::ui::EventSystem::Click(skyPoint->first, skyPoint->second).pressed);
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    // Still open for answers: neither the hidden cloud nor the empty sky decided the second topic.
    EXPECT_FALSE(game.isAnswer());
}

TEST_F(Bm07Game, StreakBonusFollowsTheConditionAndAConditionOfZeroGivesNone) {
    const struct {
        const char* name;
        double condition;
        std::vector<int> scores;
    } cases[] = {{"every third in a row", 3, {20, 20, 25, 25, 25, 30, 0, 20}},
                 {"condition 0", 0, {20, 20, 20, 20, 20, 20, 0, 20}}};
    // With level 1 as the top, solved topics can't raise the level, so the cases differ in their
    // bonus alone.
    data->maxDifficulty = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole set of design values. A floor takes two solved topics, so 20 floors
        // would need 40, and the seven solved here can't finish the tower and end the game early.
        data->designValues = {
            {"WeightedCondition", c.condition}, {"WeightedScore", 5}, {"buildingFloors", 20}};
        auto& game = Play(1);
        for (int topic = 0; topic < 8; ++topic) {
            if (topic == 6) {
                // Level 1 shows no second cloud to tap wrong, so the wrong answer goes to the check itself.
                WaitForAnswering(game);
                game.CheckAnswer(1);
            } else {
                Solve(game);
            }
            RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
        }
        EXPECT_EQ(Scores(), c.scores);
        EXPECT_EQ(data->ans_level.size(), 1u) << "no entries at the top level";
        // Unloads the first case's game before the next Play, so that the lookups by type find the
        // new scene's objects. The two frames let the asynchronous unload go through.
        engine::SceneManager::UnloadSceneAsync(Bm07Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm07Game, TheTowerGrowsAFloorPerTwoSolvedTopicsWithItsRoofThenSlides) {
    data->designValues = {{"buildingFloors", 7}};
    Play(1);
    auto& tower = Effect();
    // Counts the floors from the objects' active flags, so the check rests on what is displayed
    // and not on a counter in the handler.
    auto floorsShown = [&tower] {
        int shown = 0;
        for (auto* floor : tower.building_floors)
            shown += floor->activeSelf();
        return shown;
    };
    auto roof = [&tower] {
        for (std::size_t i = 0; i < tower.building_tops.size(); ++i)
            if (tower.building_tops[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    };
    // Floors are solved / 2 rounded down, so 3 solved still shows one floor. The first three
    // floors bring roofs 0, 1 and 2, and from the fourth on no roof shows. Sliding starts with the
    // fifth floor and happens only when a floor is added: 10 and 12 slide, 11 does not.
    const struct {
        int solved, floors, roof;
        bool slides;
    } steps[] = {{1, 0, -1, false},  {2, 1, 0, false},  {3, 1, 0, false},  {4, 2, 1, false},
                 {6, 3, 2, false},   {8, 4, -1, false}, {9, 4, -1, false}, {10, 5, -1, true},
                 {11, 5, -1, false}, {12, 6, -1, true}};
    const float start = tower.building->anchoredPosition().y;
    int slides = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.solved);
        tower.SetBuildingFloor(step.solved);
        EXPECT_EQ(floorsShown(), step.floors);
        EXPECT_EQ(roof(), step.roof);
        EXPECT_EQ(tower.isSliding(), step.slides);
        slides += step.slides;
        // Lets a slide finish before the position is read. Slides add up, 230 units down each, so
        // after 12 solved the tower rests 460 below its start.
        RunSeconds(5);
        EXPECT_FLOAT_EQ(tower.building->anchoredPosition().y, start - 230.0f * static_cast<float>(slides));
    }
    // 14 solved topics make 7 floors, the number set above. This floor ends the tower and so does
    // not slide, unlike the fifth and sixth.
    tower.SetBuildingFloor(14);
    EXPECT_TRUE(tower.isLastFloor()) << "the last floor finishes the tower";
    EXPECT_FALSE(tower.isSliding());
}

TEST_F(Bm07Game, AFinishedTowerReachesTheResultOnceEightSecondsLaterThoughTheTimeRunsOutMeanwhile) {
    data->designValues = {{"buildingFloors", 1}};
    auto& game = Play(1);
    const double start = engine::Time::time();
    // Places the finish late on purpose: the second solved topic completes the one-floor tower
    // shortly after second 50, so its wait runs across second 60, where the time-out falls.
    RunSeconds(50);
    Solve(game);
    RunSeconds(Bm07GameRuleManager::kNextTopicDelay + 0.05);
    Solve(game);
    const double finished = engine::Time::time();
    EXPECT_TRUE(Effect().isLastFloor());
    EXPECT_TRUE(Effect().buildingFinishEffect->activeSelf());
    Shoot("bm07_tower_finished.png");
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName, 20));
    EXPECT_GE(engine::Time::time() - finished, Bm07GameRuleManager::kFinishedTowerDelay);
    // Checks the test's own timing: if the tower were finished too early, the time-out would not
    // fall in the wait and the case would prove nothing.
    EXPECT_GT(finished + Bm07GameRuleManager::kFinishedTowerDelay, start + 60)
        << "the time-out fell in the wait";
    // Gives a second ending time to show itself. One injection means that the time-out and the
    // finished tower together led to the result scene once.
    RunSeconds(12);
    EXPECT_FALSE(IsLoaded(Bm07Scenes::kGameScene));
    ASSERT_NE(ResultProbe(), nullptr);
    EXPECT_EQ(ResultProbe()->injections, 1);
    EXPECT_EQ(data->GetTotalTopicCount(), 2);
}

TEST_F(Bm07Game, ThousandTopicsAtTheTopLevelKeepTheirSpacingOutsideTheLimitAreas) {
    auto& game = Play(7);
    const auto& placement = game.cloudPlacement;
    // The areas are in the same coordinates as localPosition, so a cloud's position can be tested
    // against them directly.
    const auto noGo = placement.NoGoAreas(game.limitRanges);
    const auto area = placement.Area();
    ASSERT_EQ(noGo.size(), 2u);
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        // Seeding before each topic makes it depend on its seed alone, so the seed printed by a
        // failure is enough to make that topic again.
        engine::Random::Seed(seed);
        const auto topic = placement.MakeTopic(7, game.limitRanges);
        ASSERT_EQ(topic.cloudDatas.size(), 7u);
        std::vector<engine::Vector2> positions;
        for (const auto& cloud : topic.cloudDatas) {
            positions.push_back(cloud.localPosition);
            for (const auto& limit : noGo)
                EXPECT_FALSE(limit.Contains(cloud.localPosition)) << seed;
            EXPECT_GE(cloud.localPosition.x, area.xMin());
            EXPECT_LE(cloud.localPosition.y, area.yMax());
        }
        // If the closest pair keeps the minimum distance, so do all the others; one comparison
        // covers the 21 pairs of seven clouds.
        ASSERT_GE(Games::Common::ScatterPlacement::ClosestPair(positions), TopicData::kPanding) << seed;
    }
    EXPECT_FALSE(log.Has(engine::LogLevel::Warning, "散佈位置")) << "every topic met the rules";
}

} // namespace
