#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

class GameListConfigureGroupScriptableObject;
class GameListConfigureScriptableObject;

namespace engine {
class GameObject;
namespace ui {
class PageScrollView;
class Pagination;
} // namespace ui
} // namespace engine

namespace MainApplication {

// The scene "GameList": one snapping page per game list of the group, with a page indicator each.
class GameListHandler : public engine::ComponentT<GameListHandler> {
public:
    GameListConfigureGroupScriptableObject* gameListConfigureGroup = nullptr;
    engine::Ref<engine::ui::PageScrollView> horizontalScrollSnapContent;
    engine::Ref<engine::GameObject> horizontalScrollSnapContentChild; // page template (GameListContentPage)
    engine::Ref<engine::ui::Pagination> paginationManger;
    engine::Ref<engine::GameObject> paginationMangerChild; // indicator template (Toggle)

    void Start() override;

    // Throws away the pages and indicators there are and makes them anew from the group.
    void BuildPages();

private:
    void ClearPages();
    void AddPage(GameListConfigureScriptableObject* gameList);
};

} // namespace MainApplication
