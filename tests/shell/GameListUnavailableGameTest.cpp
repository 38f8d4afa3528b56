/*
 * Taps every tile of the game list that comes with the assets and checks that it either opens its
 * scene or explains why it cannot. SetUp registers a trivial scene for each listed game except
 * one, so loading that one fails. After each tap the test compares the button, the game scene and
 * the dialog with the expected outcome, then closes whatever lies over the list before the next
 * tile.
 */
#include "screens/shell/gamelist/GameListContentPage.h"
#include "screens/shell/gamelist/GameListHandler.h"
#include "screens/shell/gamelist/GameListScenes.h"

#include "app/AssetDatabase.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "screens/training/GameListContentPageChild.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::SceneManager;

// The one tag left out of scene registration; the test derives its expectations for every tile
// from it.
constexpr const char* kUnloadable = "bm07";
constexpr const char* kDialog = "GameUnavailableTipScene";

// The shipped game list, every game's guide a stand-in except one game's, whose scene is not there.
class GameListUnavailableGameTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        // The dialog text is compared with an English sentence, so the locale is fixed rather than
        // taken from the machine.
        engine::Localization::SelectLocaleFrom("en");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterGameListScenes(*assets);
        for (auto* list : assets->GameListConfigGroup().GameListConfigs())
            for (const auto& element : list->GameElements)
                if (element.Tag != kUnloadable)
                    engine::SceneRegistry::Register(element.Scene.SceneName(),
                                                    [](engine::Scene& scene) { scene.CreateRoot("Guide"); });
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Localization::Reset();
    }

    // Searches the loaded scenes afresh on each call and returns null if no tile carries the name.
    static Common::GameListContentPageChild* Tile(const std::string& tag) {
        for (auto* tile : SceneManager::FindObjectsOfType<Common::GameListContentPageChild>())
            if (tile->gameObject().name() == "Tile_" + tag) return tile;
        return nullptr;
    }

    // Leaves the list and the persistent scene loaded and unloads the rest. Unloading is
    // asynchronous, so the frames at the end give it time to finish before the next tile is
    // tapped.
    void CloseEverythingOverTheList() {
        for (auto* scene : SceneManager::loadedScenes())
            if (scene->name() != "GameList" && scene != SceneManager::persistentScene())
                SceneManager::UnloadSceneAsync(*scene);
        RunFrames(3);
    }

    std::unique_ptr<AssetDatabase> assets;
};

TEST_F(GameListUnavailableGameTest, EveryTileOpensItsGuideOrIsDisabledAndSaysWhy) {
    SceneManager::LoadScene("GameList", engine::LoadSceneMode::Single);
    RunFrames(5);
    int tiles = 0;
    for (auto* list : assets->GameListConfigGroup().GameListConfigs())
        for (const auto& element : list->GameElements) {
            const std::string tag = element.Tag;
            SCOPED_TRACE(tag);
            ++tiles;
            auto* tile = Tile(tag);
            ASSERT_NE(tile, nullptr);
            // The tap must land on the unloadable game too: its tile starts out enabled and is
            // disabled only after the attempt to open it has failed.
            const auto tap = engine::ui::EventSystem::Tap(tile->gameObject());
            ASSERT_TRUE(tap.pressed) << tap.reason;
            RunFrames(10);
            // For bm07 this is false, so the button must be disabled, the scene absent and the
            // dialog shown; for any other tag all three are reversed.
            const bool loadable = tag != kUnloadable;
            EXPECT_EQ(tile->buttonGame->interactable(), loadable);
            EXPECT_EQ(SceneManager::IsLoaded(element.Scene.SceneName()), loadable);
            EXPECT_EQ(SceneManager::IsLoaded(kDialog), !loadable);
            if (!loadable) {
                // The text before the colon names the scene to search, the rest is the path inside
                // it.
                auto* message = SceneManager::Find(std::string(kDialog) + ":/Canvas/Panel/Text_Message");
                ASSERT_NE(message, nullptr);
                EXPECT_EQ(message->GetComponent<engine::ui::Text>()->text(),
                          "This game cannot be played yet. Please choose another game.");
                engine::ui::EventSystem::Tap(
                    *SceneManager::Find(std::string(kDialog) + ":/Canvas/Panel/Button_Confirm"));
                RunFrames(5);
                EXPECT_FALSE(SceneManager::IsLoaded(kDialog));
            }
            // Without this, a game scene left open would still lie over the list when the next
            // tile is tapped.
            CloseEverythingOverTheList();
        }
    // Pins the number of listed games, so the loops cannot pass by visiting an empty or shortened
    // list.
    EXPECT_EQ(tiles, 18);
}

} // namespace
