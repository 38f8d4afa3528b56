/*
 * Opens the game list scene over a small group of lists built in memory, then checks its pages,
 * its tiles and what a tap does. MakeLists ties three list objects to game data from the asset
 * database, and the scene builder hands their group to the handler. Open loads the scene and runs
 * a few frames, after which Tiles and Tile read back what the handler built. The game scenes add
 * their tag to the opened vector when they are built, so a game launched twice would appear there
 * twice.
 */
#include "screens/shell/gamelist/GameListContentPage.h"
#include "screens/shell/gamelist/GameListHandler.h"
#include "screens/shell/gamelist/GameListScenes.h"

#include "app/AssetDatabase.h"
#include "screens/training/GameListContentPageChild.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using MainApplication::GameListHandler;

// "GameList" over a group of three lists made here, with stand-ins for the game scenes.
class GameListSceneTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        // Has to follow the asset load, because every element points at game data found in assets.
        MakeLists();
        engine::SceneRegistry::Register("GameList", [this](engine::Scene& scene) {
            BuildGameListScene(scene, *assets);
            // Assigned inside the builder, so the handler already has this group when Open starts
            // running frames.
            scene.GetRootGameObjects().front()->GetComponent<GameListHandler>()->gameListConfigureGroup =
                &group;
        });
        // The lambda copies the pointer to a string literal, so tag stays valid when the scene is
        // built long after this loop.
        for (const char* tag : {"bm01", "bm02", "bm03", "bm04", "bm05"})
            engine::SceneRegistry::Register(tag, [this, tag](engine::Scene& scene) {
                scene.CreateRoot("StandIn");
                opened.emplace_back(tag);
            });
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Localization::Reset();
    }

    void MakeLists() {
        const std::vector<std::vector<std::string>> tags{{"bm01", "bm02"}, {"bm03", "bm04"}, {"bm05"}};
        for (const auto& listTags : tags) {
            // Each list lives behind a unique_ptr, so its address survives growth of the outer
            // vector and the raw pointer stored in the group stays valid.
            auto& list = *lists.emplace_back(std::make_unique<GameListConfigureScriptableObject>());
            for (const auto& tag : listTags) {
                auto* data = assets->FindGameData(tag);
                // Raised here so that finding it false later shows that building the list cleared
                // it, whatever value the asset held.
                data->IsAIRecommended = true;
                // The last value is false for bm04 alone, which makes its tile the one that cannot
                // be tapped.
                list.GameElements.push_back({tag,
                                             {tag, "KEY_GAME_NAME"},
                                             "cover_" + tag,
                                             nullptr,
                                             data,
                                             SceneReference{"Scenes/Games/" + tag + ".scene"},
                                             tag != "bm04"});
            }
            group._GameListConfigures.push_back(&list);
        }
    }

    GameListHandler& Open() {
        SceneManager::LoadScene("GameList", engine::LoadSceneMode::Single);
        RunFrames(4);
        auto* handler = SceneManager::FindObjectOfType<GameListHandler>();
        EXPECT_NE(handler, nullptr);
        return *handler;
    }

    // Walks the pages under the scroll view's content and skips tiles already marked destroyed, so
    // that leftovers of an earlier build are not counted after BuildPages has run again.
    static std::vector<Common::GameListContentPageChild*> Tiles(const GameListHandler& h) {
        std::vector<Common::GameListContentPageChild*> tiles;
        for (auto* page : h.horizontalScrollSnapContent->content()->gameObject().children())
            for (auto* tile : page->GetComponentsInChildren<Common::GameListContentPageChild>())
                if (!tile->gameObject().isDestroyed()) tiles.push_back(tile);
        return tiles;
    }

    // Looks a tile up by object name, Tile_bm01 for the tag bm01, and gives null when no live tile
    // has that name.
    Common::GameListContentPageChild* Tile(const GameListHandler& h, const std::string& tag) {
        for (auto* tile : Tiles(h))
            if (tile->gameObject().name() == "Tile_" + tag) return tile;
        return nullptr;
    }

    // Members are destroyed in reverse order: the group goes before the lists it points to, and
    // the lists before the game data they refer to.
    std::unique_ptr<AssetDatabase> assets;
    std::vector<std::unique_ptr<GameListConfigureScriptableObject>> lists;
    GameListConfigureGroupScriptableObject group;
    std::vector<std::string> opened;
};

TEST_F(GameListSceneTest, OnePageAndOneIndicatorPerListAndATileForEveryGame) {
    auto& h = Open();
    // The second pass checks what BuildPages made at the end of the first. The counts must stay at
    // 3 pages, 3 indicators and 2 + 2 + 1 = 5 tiles; pages added to the old ones would double
    // them.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build == 0 ? "first build" : "rebuilt");
        EXPECT_EQ(h.horizontalScrollSnapContent->pageCount(), 3);
        EXPECT_EQ(h.paginationManger->indicators().size(), 3u);
        EXPECT_EQ(Tiles(h).size(), 5u);
        h.BuildPages();
        RunFrames(4);
    }
}

TEST_F(GameListSceneTest, BuildingTheListClearsTheRecommendedFlagOfEveryListedGame) {
    Open();
    for (const char* tag : {"bm01", "bm02", "bm03", "bm04", "bm05"}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(assets->FindGameData(tag)->IsAIRecommended);
    }
}

TEST_F(GameListSceneTest, AnActiveTileOpensItsGameOverTheListOnceAndAnInactiveOneCannotBeTapped) {
    auto& h = Open();
    auto* inactive = Tile(h, "bm04");
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->buttonGame->interactable());
    EXPECT_FALSE(engine::ui::EventSystem::Tap(inactive->buttonGame->gameObject()).pressed);

    // bm01 belongs to the first list, so its tile is on page 0, which must be in view for the tap.
    h.horizontalScrollSnapContent->GoToPage(0);
    RunFrames(2);
    auto* tile = Tile(h, "bm01");
    ASSERT_NE(tile, nullptr);
    // This tap goes through the event system, while the two calls below reach the handler
    // directly. A disabled button could not stop those, so the tile itself has to refuse them,
    // first while the game loads and then once it is open.
    ASSERT_TRUE(engine::ui::EventSystem::Tap(tile->buttonGame->gameObject()).pressed);
    tile->OnButtonGameClicked(); // a quick second tap
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("bm01"); }));
    RunFrames(5);
    tile->OnButtonGameClicked(); // the game is already open over the list
    RunFrames(5);
    EXPECT_EQ(opened, std::vector<std::string>{"bm01"});
    EXPECT_TRUE(SceneManager::IsLoaded("GameList"));
}

} // namespace
