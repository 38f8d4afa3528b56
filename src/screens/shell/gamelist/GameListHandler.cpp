#include "screens/shell/gamelist/GameListHandler.h"

#include "screens/shell/gamelist/GameListContentPage.h"

#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace MainApplication {

void GameListHandler::Start() {
    BuildPages();
}

void GameListHandler::BuildPages() {
    // Everything is tested before anything is cleared, so an incomplete setup leaves the screen as
    // it was. ClearPages and AddPage use these parts without testing them again.
    if (!gameListConfigureGroup || !horizontalScrollSnapContent || !horizontalScrollSnapContent->content() ||
        !horizontalScrollSnapContentChild || !paginationManger || !paginationMangerChild) {
        engine::Log::Error("GameListHandler: game lists or screen parts missing, no page built");
        return;
    }
    ClearPages();
    for (auto* gameList : gameListConfigureGroup->GameListConfigs())
        AddPage(gameList);
    // Has to follow the loop, so that the toggles collected are those of the new indicators.
    paginationManger->RecollectToggles();
    horizontalScrollSnapContent->SetEndless(true);
    horizontalScrollSnapContent->UpdatePages();
}

void GameListHandler::ClearPages() {
    const std::vector<engine::GameObject*> pages =
        horizontalScrollSnapContent->content()->gameObject().children();
    for (auto* page : pages)
        engine::Destroy(*page);
    const std::vector<engine::GameObject*> indicators = paginationManger->gameObject().children();
    for (auto* indicator : indicators)
        engine::Destroy(*indicator);
}

void GameListHandler::AddPage(GameListConfigureScriptableObject* gameList) {
    // Made under the scroll view's content, which is where ClearPages looks for pages to remove.
    auto& page = engine::Instantiate(*horizontalScrollSnapContentChild,
                                     &horizontalScrollSnapContent->content()->gameObject());
    page.SetActive(true);
    // A page without the component is still added and still gets its indicator below, so pages and
    // indicators stay equal in number.
    if (auto* content = page.GetComponent<GameListContentPage>())
        content->Refresh(gameList);
    else
        engine::Log::Error("GameListHandler: the page template has no GameListContentPage");
    horizontalScrollSnapContent->AddPage(page);

    auto& indicator = engine::Instantiate(*paginationMangerChild, &paginationManger->gameObject());
    indicator.SetActive(true);
    if (auto* toggle = indicator.GetComponent<engine::ui::Toggle>()) toggle->SetGroup(paginationManger);
}

} // namespace MainApplication
