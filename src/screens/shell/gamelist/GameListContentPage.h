#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

class GameListConfigureScriptableObject;
class TipConfigureScriptableObject;
struct GameListElement;

namespace engine {
class GameObject;
}

namespace MainApplication {

// One page of the game list screen: a tile for every game of one list, active or not. A game that is
// not active, or whose scene cannot be loaded, has a disabled tile that says so when tapped.
class GameListContentPage : public engine::ComponentT<GameListContentPage> {
public:
    // Tile template carrying a Common::GameListContentPageChild; kept outside the page.
    engine::Ref<engine::GameObject> pageContentChild;
    TipConfigureScriptableObject* tipConfigureGameUnavailable = nullptr;

    void Refresh(GameListConfigureScriptableObject* gameListConfigure);
    engine::Routine IERefresh(GameListConfigureScriptableObject* gameListConfigure);

    // True from a tap until the game's scene has loaded; further taps wait for it.
    [[nodiscard]] bool isOpeningGame() const { return openingGame_; }

private:
    void AddTile(GameListElement& element);
    void ShowGameUnavailable();
    engine::Routine OpenGame(std::string sceneName);

    bool openingGame_ = false;
};

} // namespace MainApplication
