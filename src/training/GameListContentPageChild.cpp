/*
 * Shows one game as a tile with a cover, a localized name and a button that runs an action set
 * from outside, skipping widgets that are not set.
 */
#include "training/GameListContentPageChild.h"

#include "engine/core/ReferenceMap.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Common {

void GameListContentPageChild::OnEnable() {
    if (buttonGame) buttonGame->onClick.AddListener([this] { OnButtonGameClicked(); });
}

void GameListContentPageChild::OnDisable() {
    // Pairs with OnEnable: a listener left behind would run the action twice after the tile is
    // enabled again.
    if (buttonGame) buttonGame->onClick.RemoveAllListeners();
}

void GameListContentPageChild::RemapReferences(const engine::ReferenceMap& map) {
    // A further widget reference needs its own line here, or it is left out of the remapping.
    map.Remap(imageCover);
    map.Remap(buttonGame);
    map.Remap(localizeStringEvent);
}

void GameListContentPageChild::OnButtonGameClicked() {
    // A copy: the action may replace itself while it runs (a refresh fills the tile again).
    if (auto action = OnButtonGameActionClicked) action();
}

void GameListContentPageChild::SetCover(const std::string& gameCover) {
    if (imageCover) imageCover->SetSprite(gameCover);
}

void GameListContentPageChild::SetName(const engine::LocalizedString& stringReference) {
    if (!localizeStringEvent) return;
    // Set before the refresh, which then renders the new entry.
    localizeStringEvent->SetStringReference(stringReference);
    localizeStringEvent->RefreshString();
}

void GameListContentPageChild::SetInteractable(bool interactable) {
    if (buttonGame) buttonGame->SetInteractable(interactable);
}

} // namespace Common
