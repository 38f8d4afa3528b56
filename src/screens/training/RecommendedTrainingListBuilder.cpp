/*
 * Builds a row of equally wide game tiles and the controller that fills them. The controller sits
 * on the row and receives its assets first, then one tile pointer for each position from left to
 * right. The tiles start hidden and without a name, cover or action, so the row looks empty until
 * the controller has content for them.
 */
#include "screens/training/RecommendedTrainingListBuilder.h"

#include "screens/training/GameListContentPageChild.h"
#include "screens/training/RecommendedTrainingListController.h"

#include "core/DialogNames.h"
#include "services/kit/SceneShapes.h"
#include "services/scenes/AppAssets.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizeStringEvent.h"

namespace Common::Utility {
namespace {

namespace ui = engine::ui;

constexpr float kTileSpacing = 56;
constexpr float kCoverInset = 20;
constexpr float kNameHeight = 80;
constexpr float kNameTextSize = 52;

// Makes one tile inside box, with the cover above the name. The image, the text and the tile
// component all hang on the button's object, so hiding that object hides the whole tile.
GameListContentPageChild& BuildTile(ui::UiParent row, int index, ui::Box box) {
    auto& button = Kit::SceneShapes::Tile(row, "Tile_" + std::to_string(index), box);
    auto& object = button.gameObject();

    // With a box height of 400 the cover is 400 - 80 - 40 = 280 high and spans 20 to 300. The name
    // starts at 400 - 80 - 10 = 310 and ends at 390, 10 above the edge. A box of 120 or less
    // leaves no height for the cover.
    const float coverHeight = box.h - kNameHeight - 2 * kCoverInset;
    auto& cover = ui::MakeImage(object, "Image_Cover",
                                {kCoverInset, kCoverInset, box.w - 2 * kCoverInset, coverHeight});
    // The cover lies over the button, so it must not catch the taps meant for it.
    cover.SetRaycastTarget(false);
    auto& name = ui::MakeText(
        object, "Text_GameName", "",
        {kCoverInset, box.h - kNameHeight - kCoverInset / 2, box.w - 2 * kCoverInset, kNameHeight},
        kNameTextSize);
    name.SetBold(true);
    auto& localized = name.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTargetText(&name);

    auto& tile = object.AddComponent<GameListContentPageChild>();
    tile.imageCover = &cover;
    tile.buttonGame = &button;
    tile.localizeStringEvent = &localized;
    // Shown once a refresh fills it.
    object.SetActive(false);
    return tile;
}

} // namespace

RecommendedTrainingListController& RecommendedTrainingListBuilder::Build(ui::UiParent parent,
                                                                         const AppAssets& assets, ui::Box box,
                                                                         int tileCount) {
    auto& row = ui::MakeRect(parent, "RecommendedTrainingList", box);
    auto& controller = row.gameObject().AddComponent<RecommendedTrainingListController>();
    controller.playerConfigure = &assets.PlayerConfigure();
    controller.networkSourceRequester = &assets.NetworkSourceRequester();
    controller.recommendGameListConfigureGroup = &assets.RecommendedGameListConfigGroup();
    controller.tipConfigureError = assets.FindTip(kErrorTipName);
    controller.tipConfigureGameUnavailable = assets.FindTip(DialogNames::kGameUnavailable);
    // The gaps are taken off before dividing. For a width of 1000 and 3 tiles this gives (1000 -
    // 112) / 3 = 296, with tiles at 0, 352 and 704, the last ending at 1000. A count of zero or
    // less skips the division and the loop below adds no tiles.
    const float tileWidth = tileCount > 0 ? (box.w - kTileSpacing * static_cast<float>(tileCount - 1)) /
                                                static_cast<float>(tileCount)
                                          : 0;
    for (int i = 0; i < tileCount; ++i)
        controller.gameListContentPageChildren.push_back(
            &BuildTile(row, i, {static_cast<float>(i) * (tileWidth + kTileSpacing), 0, tileWidth, box.h}));
    return controller;
}

} // namespace Common::Utility
