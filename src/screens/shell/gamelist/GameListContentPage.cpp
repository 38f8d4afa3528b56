#include "screens/shell/gamelist/GameListContentPage.h"

#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "screens/training/GameListContentPageChild.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"

#include <vector>

namespace MainApplication {

void GameListContentPage::Refresh(GameListConfigureScriptableObject* gameListConfigure) {
    StartRoutine(IERefresh(gameListConfigure));
}

engine::Routine GameListContentPage::IERefresh(GameListConfigureScriptableObject* gameListConfigure) {
    // The loop walks its own copy of the child list while the children are being destroyed.
    const std::vector<engine::GameObject*> old = gameObject().children();
    for (auto* child : old)
        engine::Destroy(*child);
    co_await engine::NextFrame{};
    // Tested only after the old tiles are gone, so a refresh with a null list still empties the
    // page.
    if (!gameListConfigure || !pageContentChild) {
        engine::Log::Error("GameListContentPage: no game list or no tile template");
        co_return;
    }
    for (auto& element : gameListConfigure->GetAllGameList())
        AddTile(element);
    co_await engine::EndOfFrame{};
}

void GameListContentPage::AddTile(GameListElement& element) {
    auto& object = engine::Instantiate(*pageContentChild, &gameObject());
    object.SetName("Tile_" + element.Tag);
    object.SetActive(true);
    auto* tile = object.GetComponent<Common::GameListContentPageChild>();
    if (!tile) {
        engine::Log::Error("GameListContentPage: the tile template has no GameListContentPageChild");
        return;
    }
    // Opened from this list, a guide starts from the game's own defaults.
    if (element.GameData)
        element.GameData->IsAIRecommended = false;
    else
        engine::Log::Error("GameListContentPage: game " + element.Tag + " has no settings asset");
    tile->SetCover(element.GameCover);
    tile->SetName(element.DefaultName);
    const std::string sceneName = element.Scene.SceneName();
    // The scene name is captured by value, so the tile's action does not depend on the list
    // element later.
    tile->OnButtonGameActionClicked = [this, sceneName] { StartRoutine(OpenGame(sceneName)); };
    tile->OnDisabledGameClicked = [this] { ShowGameUnavailable(); };
    engine::Log::Info(sceneName + ", streamed status: true");
    // These checks also run for a game that is not active, so a scene that cannot be loaded is
    // reported before the game is switched on.
    const bool loadable = Common::AddressableManager::CanLoadScene(sceneName);
    if (sceneName.empty())
        engine::Log::Error("GameListContentPage: game " + element.Tag + " names no scene");
    else if (!loadable)
        engine::Log::Error("GameListContentPage: the scene " + sceneName + " of game " + element.Tag +
                           " cannot be loaded; its tile is disabled");
    tile->SetInteractable(element.IsActive && loadable);
}

void GameListContentPage::ShowGameUnavailable() {
    if (tipConfigureGameUnavailable) tipConfigureGameUnavailable->ShowNotice(*this);
}

// The name is taken by value because the coroutine can outlive the callback that started it.
engine::Routine GameListContentPage::OpenGame(std::string sceneName) {
    // A second tap, or a tap while the game is open over the list, would stack another copy of it.
    if (openingGame_) co_return;
    if (auto* open = engine::SceneManager::GetSceneByName(sceneName); open && open->isLoaded()) co_return;
    // Set before the wait, so that taps during the load see it; cleared once the load is over,
    // after which the check for a loaded scene takes over.
    openingGame_ = true;
    auto load =
        Common::AddressableManager::PUBLIC_LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive, false);
    co_await load;
    openingGame_ = false;
}

} // namespace MainApplication
