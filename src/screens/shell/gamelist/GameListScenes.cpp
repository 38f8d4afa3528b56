#include "screens/shell/gamelist/GameListScenes.h"

#include "screens/shell/gamelist/GameListContentPage.h"
#include "screens/shell/gamelist/GameListHandler.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "screens/training/GameListContentPageChild.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/kit/TitledScreen.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/BackButtonEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/UiBuilder.h"

namespace {

namespace ui = engine::ui;

constexpr Kit::SceneText kText{"Introduction"};
constexpr float kNameTextSize = 48;
// The size fits the grid: six columns and five gaps take 6 * 296 + 5 * 30 = 1926 of the 1928 in
// width, and three rows with two gaps take 3 * 370 + 2 * 30 = 1170, the full height. A larger tile
// or gap needs a larger pager or fewer columns.
constexpr ui::Box kPager{60, 210, 1928, 1170};
constexpr engine::Vector2 kTileSize{296, 370};
constexpr engine::Vector2 kTileSpacing{30, 30};
constexpr int kColumns = 6;

engine::GameObject& BuildTileTemplate(ui::UiParent templates) {
    auto& button = Kit::SceneShapes::Tile(templates, "Tile", {0, 0, kTileSize.x, kTileSize.y});
    auto& object = button.gameObject();
    // The cover is 264 by 224 and ends at 16 + 224 = 240. The name starts at 370 - 124 = 246 and
    // ends at 362, so the two do not overlap inside the tile.
    auto& cover = ui::MakeImage(object, "Image_Cover", {16, 16, kTileSize.x - 32, kTileSize.y - 146});
    // The cover lies on the button and must let taps through to it.
    cover.SetRaycastTarget(false);
    auto& name = ui::MakeText(object, "Text_GameName", "", {8, kTileSize.y - 124, kTileSize.x - 16, 116},
                              kNameTextSize);
    name.SetBold(true);
    auto& localized = Kit::SceneText::Bind(name);
    auto& tile = object.AddComponent<Common::GameListContentPageChild>();
    tile.imageCover = &cover;
    tile.buttonGame = &button;
    tile.localizeStringEvent = &localized;
    tile.MakeDisabledTapArea();
    return object;
}

engine::GameObject& BuildPageTemplate(ui::UiParent templates, engine::GameObject& tile,
                                      const AppAssets& assets) {
    // The grid has the width and height of the pager, so one page fills the visible area.
    auto& grid =
        ui::MakeGrid(templates, "Page", {0, 0, kPager.w, kPager.h}, kTileSize, kTileSpacing, kColumns);
    auto& page = grid.gameObject().AddComponent<MainApplication::GameListContentPage>();
    // Were the tile template a child of the page, IERefresh would destroy it together with the old
    // tiles.
    page.pageContentChild = &tile;
    page.tipConfigureGameUnavailable = assets.FindTip(DialogNames::kGameUnavailable);
    return grid.gameObject();
}

} // namespace

void RegisterGameListScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(SceneNames::kGameList,
                                    [&assets](engine::Scene& scene) { BuildGameListScene(scene, assets); });
}

void BuildGameListScene(engine::Scene& scene, const AppAssets& assets) {
    const auto screen = Kit::TitledScreen::Build(scene, kText, "KEY_GAME_LIST_TITLE");
    auto& canvas = *screen.canvas;
    auto& back = canvas.gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    screen.backButton->onClick.Bind([&back] { back.BackToRootScene(true); });

    // Templates stay inactive; pages and tiles are copies of them.
    auto& templates = ui::MakeRect(canvas, "Templates", {0, 0, 0, 0});
    auto& tile = BuildTileTemplate(templates);
    auto& page = BuildPageTemplate(templates, tile, assets);
    auto& indicator = ui::MakePageIndicator(templates, "PageIndicator", 48);
    // Switching off the parent is enough for all three templates. The copies go under other
    // parents, and the code that makes them switches each one on.
    templates.gameObject().SetActive(false);

    auto& pager = ui::MakePageScrollView(canvas, "HorizontalScrollSnap", kPager);
    auto& pagination = ui::MakePagination(canvas, "Pagination", {60, 1410, 1928, 80}, pager);

    auto& handler = canvas.gameObject().AddComponent<MainApplication::GameListHandler>();
    // All five fields are required: if one is missing, BuildPages logs an error and builds
    // nothing.
    handler.gameListConfigureGroup = &assets.GameListConfigGroup();
    handler.horizontalScrollSnapContent = &pager;
    handler.horizontalScrollSnapContentChild = &page;
    handler.paginationManger = &pagination;
    handler.paginationMangerChild = &indicator.gameObject();
}
