/*
 * Plays a memory game of face-down tiles through its scenes and checks the deals, the matching of
 * pairs, the level rises and the recorded answers. Each deal holds pairs and, at higher levels,
 * confuse tiles that match nothing. The helpers read the dealt faces from the board, so a test can
 * choose a match or a mismatch on purpose. Order matters: a tile may be turned only once the deal
 * has ended and the check of the previous tap is over, so the helpers wait for both before they go
 * on.
 */
#include "games/bm17/Bm17GameRuleManager.h"
#include "games/bm17/Bm17GameUIHandler.h"
#include "games/bm17/Bm17Scenes.h"
#include "games/bm17/TopicData.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace {

using namespace Games::BM17;

class Bm17Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm17");
        RegisterScenesOf<Bm17Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // Returns only after the deal is ready for taps. EXPECT is used because a fatal gtest
    // assertion cannot stand in a function that returns a value. Tests that need to look at the
    // deal itself load the scene directly instead.
    Bm17GameRuleManager& Play(int level) {
        auto& game = LoadGameAtLevel<Bm17GameRuleManager>(*data, Bm17Scenes::kGameScene, level);
        EXPECT_TRUE(WaitForPlay());
        return game;
    }
    static Bm17GameRuleManager& Game() {
        return *engine::SceneManager::FindObjectOfType<Bm17GameRuleManager>();
    }
    static Bm17GameUIHandler& Board() { return *engine::SceneManager::FindObjectOfType<Bm17GameUIHandler>(); }
    // Until the deal is face down and every tile of it can be tapped.
    bool WaitForPlay() {
        return RunUntil(
            [] {
                // The topic test keeps the wait from ending before the first deal exists, when no
                // tile would hold data and the loop below would pass at once.
                if (Game().isDealing() || Game().isChecking() || !Board().newTopicData()) return false;
                // A found pair stays untappable, so once a pair has been found this does not come
                // true again until the next deal is ready. FindAllPairs relies on that.
                for (auto* tile : Board().tilePrefabList)
                    if (tile->tileData() && !tile->isTappable()) return false;
                return true;
            },
            20);
    }
    // Tiles without data are not part of the current deal. The board's order is kept, so position
    // i in the result can be compared with target i of the layout.
    static std::vector<TilePrefab*> Dealt() {
        std::vector<TilePrefab*> tiles;
        for (auto* tile : Board().tilePrefabList)
            if (tile->tileData()) tiles.push_back(tile);
        return tiles;
    }
    // The two tiles of each pair face, in face order.
    static std::vector<std::pair<TilePrefab*, TilePrefab*>> Pairs() {
        // The map sorts by face index, which makes the order of the pairs independent of where the
        // tiles lie.
        std::map<int, std::vector<TilePrefab*>> byFace;
        for (auto* tile : Dealt())
            if (tile->tileData()->tileType == TileType::Pair)
                byFace[tile->tileData()->tileTypeIndex].push_back(tile);
        std::vector<std::pair<TilePrefab*, TilePrefab*>> pairs;
        // A face without exactly two tiles is left out, so comparing the number of pairs with the
        // level table also proves that each pair is complete.
        for (auto& [face, tiles] : byFace)
            if (tiles.size() == 2) pairs.emplace_back(tiles[0], tiles[1]);
        return pairs;
    }
    // Turns both tiles and waits for the check to end.
    bool TurnTwo(TilePrefab& first, TilePrefab& second) {
        // Turning the first tile starts a check too, and a tap during a check is ignored, so the
        // second tap has to wait for it to end.
        if (!Tap(*first.button_tile)) return false;
        if (!RunUntil([] { return !Game().isChecking(); }, 5)) return false;
        if (!Tap(*second.button_tile)) return false;
        // The limit is longer here because the check of a deal's last match also covers the
        // gathering of the tiles.
        return RunUntil([] { return !Game().isChecking(); }, 20);
    }
    bool FindAllPairs() {
        // The pairs are collected once, before the first tap, because the last match brings a new
        // deal with other faces.
        for (auto [a, b] : Pairs())
            if (!TurnTwo(*a, *b)) return false;
        return WaitForPlay();
    }
    // Joins the answers of the level entries in the order the entries are stored, so a test can
    // count them without knowing at which level each was given.
    std::vector<AnswerElement> Answers() const {
        std::vector<AnswerElement> all;
        for (const auto& level : data->ans_level)
            all.insert(all.end(), level.answerElementList.begin(), level.answerElementList.end());
        return all;
    }
    std::vector<int> Difficulties() const { return DifficultiesOf(*data); }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm17Game, EachLevelDealsItsPairsAndConfuseTilesOnItsLayout) {
    const struct {
        int level;
        // Tiles are two per pair plus the confuse tiles: level 6 has 6 pairs and 1 confuse tile,
        // 13 in all, and level 10 has 8 pairs and 4, which makes 20.
        std::size_t tiles, rows, confuse;
    } cases[] = {{1, 4, 1, 0}, {3, 8, 2, 0}, {6, 13, 3, 1}, {9, 19, 4, 3}, {10, 20, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Play(c.level);
        const auto dealt = Dealt();
        ASSERT_EQ(dealt.size(), c.tiles);
        // Tiles of one row share the same target height, so the number of distinct heights is the
        // number of rows.
        std::set<float> rows;
        std::size_t confuse = 0;
        for (std::size_t i = 0; i < dealt.size(); ++i) {
            const auto& tile = *dealt[i]->tileData();
            EXPECT_EQ(tile.prefabIndex, static_cast<int>(i));
            EXPECT_EQ(dealt[i]->localPosition(), Bm17GameUIHandler::GetLevelTargetList(c.level)[i]);
            rows.insert(tile.targetPosition.y);
            // The comparison adds 1 for a confuse tile and 0 for a pair tile.
            confuse += tile.tileType == TileType::Confuse;
        }
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(confuse, c.confuse);
        EXPECT_EQ(Pairs().size(), TopicData::totalPairList[static_cast<std::size_t>(c.level - 1)]);
        for (std::size_t i = c.tiles; i < Board().tilePrefabList.size(); ++i)
            EXPECT_FALSE(Board().tilePrefabList[i]->gameObject().activeSelf()) << "unused tiles are hidden";
        // The scene is removed before the next level loads, so that the board lookup finds the new
        // board and not this one.
        engine::SceneManager::UnloadSceneAsync(Bm17Scenes::kGameScene);
        RunFrames(2);
    }
    EXPECT_EQ(Bm17GameUIHandler::GetLevelTargetList(1)[0].y, 0);
    EXPECT_EQ(Bm17GameUIHandler::GetLevelTargetList(10).size(), 20u);
}

TEST_F(Bm17Game, AMatchAtLevelThreeScoresFifteenAndACleanDealRaisesTheLevelAfterItsLastMatch) {
    auto& game = Play(3);
    auto pairs = Pairs();
    ASSERT_EQ(pairs.size(), 4u);
    // Idle time before the first tap. It must show up in the first answer's time, which is
    // compared in seconds below.
    RunSeconds(1.5);
    ASSERT_TRUE(TurnTwo(*pairs[0].first, *pairs[0].second));
    EXPECT_EQ(game.fraction(), 15);
    EXPECT_TRUE(pairs[0].first->IsAppear());
    EXPECT_FALSE(pairs[0].first->isTappable()) << "a found pair stays up and cannot be tapped";
    ASSERT_EQ(Answers().size(), 1u);
    EXPECT_GT(Answers()[0].millisecond, 1.5) << "timed from the start of play";
    EXPECT_LT(Answers()[0].millisecond, 12);

    for (std::size_t i = 1; i < pairs.size(); ++i)
        ASSERT_TRUE(TurnTwo(*pairs[i].first, *pairs[i].second));
    EXPECT_EQ(game.currentLevel(), 4);
    // Four matches at 15 make 60. Had the level risen before scoring, the last match would have
    // been worth the level 4 amount.
    EXPECT_EQ(game.fraction(), 60) << "the last match scored at the old level";
    // The rise opens an entry for level 4, while all four answers stay in the entry for level 3.
    EXPECT_EQ(Difficulties(), (std::vector<int>{3, 4}));
    EXPECT_EQ(data->ans_level[0].answerElementList.size(), 4u);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(Dealt().size(), 10u);
    EXPECT_TRUE(game.topicData()->HasPairLeft());
}

TEST_F(Bm17Game, OneMismatchBlocksTheRiseAndTheNextDealMayRiseAgain) {
    auto& game = Play(2);
    auto pairs = Pairs();
    // The first tiles of two different pairs have different faces, so this is a certain mismatch.
    ASSERT_TRUE(TurnTwo(*pairs[0].first, *pairs[1].first));
    EXPECT_EQ(game.fraction(), 0);
    // Both tiles are needed again for their own pairs, so they have to be face down and tappable
    // before the deal is finished.
    ASSERT_TRUE(RunUntil([&] { return !pairs[1].first->IsAppear() && pairs[1].first->isTappable(); }, 3));
    ASSERT_TRUE(FindAllPairs());
    EXPECT_EQ(game.currentLevel(), 2);
    EXPECT_FALSE(game.isFault()) << "cleared for the new deal";
    ASSERT_TRUE(FindAllPairs());
    EXPECT_EQ(game.currentLevel(), 3);
    const auto answers = Answers();
    // One mismatch, then three matches in each of two level 2 deals: 1 + 3 + 3 = 7. The rise to
    // level 3 comes only after the second deal, which had no mismatch.
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_FALSE(answers[0].isAnsCorrect);
    EXPECT_EQ(answers[0].score, 0);
    EXPECT_EQ(answers[1].score, 10);
}

TEST_F(Bm17Game, AConfuseTileNeverMatchesAndBothTurnBackAfterAboutSixTenths) {
    // Run in both orders, since the confuse tile can be the remembered first tile or the one
    // compared with it.
    for (bool confuseFirst : {true, false}) {
        SCOPED_TRACE(confuseFirst);
        auto& game = Play(8);
        TilePrefab* confuse = nullptr;
        for (auto* tile : Dealt())
            if (tile->tileData()->tileType == TileType::Confuse) confuse = tile;
        ASSERT_NE(confuse, nullptr);
        auto* pair = Pairs()[0].first;
        auto& first = confuseFirst ? *confuse : *pair;
        auto& second = confuseFirst ? *pair : *confuse;
        ASSERT_TRUE(Tap(*first.button_tile));
        ASSERT_TRUE(RunUntil([&] { return first.IsAppear(); }, 2));
        ASSERT_TRUE(Tap(*second.button_tile));
        ASSERT_TRUE(RunUntil([&] { return second.IsAppear(); }, 2));
        // Taken when the second tile is fully up, so the turning itself is not counted. The time
        // until the first tile starts to turn back is how long the player can look at both.
        const double shown = engine::Time::time();
        ASSERT_TRUE(RunUntil([&] { return first.isTurning(); }, 2));
        EXPECT_NEAR(engine::Time::time() - shown, 0.6, 0.05);
        ASSERT_TRUE(RunUntil([] { return !Game().isChecking(); }, 3));
        EXPECT_FALSE(first.IsAppear());
        EXPECT_FALSE(second.IsAppear());
        EXPECT_TRUE(game.isFault());
        // Expected in both passes, so loading the scene again has to start a fresh record instead
        // of adding to the old one.
        ASSERT_EQ(Answers().size(), 1u);
        EXPECT_FALSE(Answers()[0].isAnsCorrect);
        engine::SceneManager::UnloadSceneAsync(Bm17Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm17Game, TapsOnUnusedTilesDuringChecksAndDuringDealsRecordNothing) {
    // Makes level 1 the top level, so that clearing the deal later in the test brings another deal
    // without a rise.
    data->maxDifficulty = 1;
    auto& game = LoadGameAtLevel<Bm17GameRuleManager>(*data, Bm17Scenes::kGameScene, 1);
    // During the deal and its preview.
    RunSeconds(0.5);
    EXPECT_TRUE(game.isDealing());
    for (auto* tile : Board().tilePrefabList) {
        EXPECT_FALSE(Tap(*tile->button_tile));
        // Calls the handler directly after the refused tap. The button alone is not enough to
        // block a tile; the handler has to ignore the call as well.
        tile->OnTileButtonClicked();
    }
    // Goes one step deeper and hands a tile straight to the check while the deal still runs. The
    // answer count at the end proves that this left no trace.
    if (const auto& topic = Board().newTopicData(); topic && !topic->topicTileList.empty())
        game.CheckAnswerCoroutine(topic->topicTileList[0]);
    ASSERT_TRUE(WaitForPlay());
    EXPECT_FALSE(game.isChecking());

    // Unused tiles are hidden and hold no tile.
    auto* unused = Board().tilePrefabList.back();
    EXPECT_FALSE(Tap(*unused->button_tile));
    unused->OnTileButtonClicked();
    EXPECT_FALSE(game.isChecking());

    // During a check: a second tap while the first tile is still turning does nothing.
    auto pairs = Pairs();
    ASSERT_TRUE(Tap(*pairs[0].first->button_tile));
    EXPECT_TRUE(game.isChecking());
    // The result of the tap is not checked, because it does not matter whether the button takes
    // it. What counts is that the second tile stays down and the first one is still remembered.
    Tap(*pairs[0].second->button_tile);
    ASSERT_TRUE(RunUntil([] { return !Game().isChecking(); }, 3));
    EXPECT_FALSE(pairs[0].second->IsAppear());
    EXPECT_EQ(game.firstTile()->prefabIndex, pairs[0].first->tileData()->prefabIndex);

    // During the gathering and the next deal, after the last match of a deal at the top level.
    ASSERT_TRUE(Tap(*pairs[0].second->button_tile));
    ASSERT_TRUE(RunUntil([] { return !Game().isChecking(); }, 3));
    ASSERT_TRUE(Tap(*pairs[1].first->button_tile));
    ASSERT_TRUE(RunUntil([] { return !Game().isChecking(); }, 3));
    ASSERT_TRUE(Tap(*pairs[1].second->button_tile));
    // Long enough for the last match to be judged and the gathering to begin, but short enough
    // that the check is still running.
    RunSeconds(0.8);
    EXPECT_TRUE(game.isChecking()) << "gathering";
    for (auto* tile : Board().tilePrefabList) {
        Tap(*tile->button_tile);
        tile->OnTileButtonClicked();
    }
    ASSERT_TRUE(WaitForPlay());
    // Only the two real matches are recorded, at 5 points each, in spite of all the taps and
    // direct calls in between.
    EXPECT_EQ(Answers().size(), 2u);
    EXPECT_EQ(game.currentLevel(), 1) << "no rise at the top";
    EXPECT_EQ(game.fraction(), 10);
}

TEST_F(Bm17Game, APauseHoldsADealAndALevelTenDealLandsInAboutFourAndAHalfSecondsOfGameTime) {
    auto& game = LoadGameAtLevel<Bm17GameRuleManager>(*data, Bm17Scenes::kGameScene, 10);
    const double start = engine::Time::time();
    // One second into the deal the tiles are still on their way, so the pause has a movement to
    // hold.
    RunSeconds(1);
    ASSERT_TRUE(Tap("btn_pause"));
    const auto held = Board().tilePrefabList[3]->localPosition();
    RunSeconds(2);
    EXPECT_EQ(Board().tilePrefabList[3]->localPosition(), held);
    ASSERT_TRUE(Tap("btn_continue"));
    ASSERT_TRUE(RunUntil(
        [] {
            // Tile 19 is the last of the 20 at level 10, and its arrival is taken as the end of
            // the landing.
            return Board().tilePrefabList[19]->localPosition() ==
                   Bm17GameUIHandler::GetLevelTargetList(10)[19];
        },
        10));
    // Game time, which the pause held.
    EXPECT_NEAR(engine::Time::time() - start, 4.4, 0.2);
    // The deal goes on after the last tile has landed, because the preview comes before the tiles
    // can be tapped.
    EXPECT_TRUE(game.isDealing());
}

TEST_F(Bm17Game, FromTheGuideToTheResult) {
    LoadSingle(Bm17Scenes::kGuideScene);
    RunFrames(1);
    ASSERT_TRUE(Tap("btn_introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm17Scenes::kGameScene));
    ASSERT_TRUE(WaitForPlay());
    auto pairs = Pairs();
    ASSERT_TRUE(TurnTwo(*pairs[0].first, *pairs[0].second));
    // Optional picture with one pair found; without the environment variable the test runs on
    // unchanged.
    if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
        engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm17_topic.png", 1024, 768);
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm17Scenes::kGameScene));
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // The idle minute after the match adds no answer: only a turned pair of tiles is recorded, not
    // the pairs left when time ran out.
    EXPECT_EQ(Answers().size(), 1u);
}

} // namespace
