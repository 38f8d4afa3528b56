#pragma once

#include "engine/core/ComponentT.h"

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
    engine::ui::PageScrollView* horizontalScrollSnapContent = nullptr;
    engine::GameObject* horizontalScrollSnapContentChild = nullptr; // page template (GameListContentPage)
    engine::ui::Pagination* paginationManger = nullptr;
    engine::GameObject* paginationMangerChild = nullptr; // indicator template (Toggle)

    void Start() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // Throws away the pages and indicators there are and makes them anew from the group.
    void BuildPages();

private:
    void ClearPages();
    void AddPage(GameListConfigureScriptableObject* gameList);
};

} // namespace MainApplication
