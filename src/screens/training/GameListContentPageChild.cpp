/*
 * Runs one game tile: taps are forwarded to two replaceable actions, and the setters fill in the
 * cover, the name and the enabled state. Which action a tap reaches depends on SetInteractable,
 * which shows the covering tap area exactly when the button is disabled. The controls are
 * optional, and a missing one is skipped.
 */
#include "screens/training/GameListContentPageChild.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/UiBuilder.h"

namespace Common {

namespace {
constexpr engine::render::Color kDisabledVeil{1, 1, 1, 0.6f};
}

void GameListContentPageChild::OnEnable() {
    if (buttonGame) buttonGame->onClick.Subscribe(*this, [this] { OnButtonGameClicked(); });
    // The area is subscribed to only if it exists by now, so MakeDisabledTapArea has to run before
    // the tile is enabled for its taps to be heard.
    if (disabledTapArea)
        disabledTapArea->onPointerClick.Subscribe(*this, [this](const engine::ui::PointerEventData&) {
            // Runs a copy for the same reason as OnButtonGameClicked; an empty action makes the
            // tap do nothing.
            if (auto action = OnDisabledGameClicked) action();
        });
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
    // The new reference has to be set before the refresh, which would otherwise show the previous
    // name.
    localizeStringEvent->SetStringReference(stringReference);
    localizeStringEvent->RefreshString();
}

void GameListContentPageChild::SetInteractable(bool interactable) {
    if (buttonGame) buttonGame->SetInteractable(interactable);
    if (disabledTapArea) disabledTapArea->gameObject().SetActive(!interactable);
}

void GameListContentPageChild::MakeDisabledTapArea() {
    auto& area = engine::ui::MakeRect(gameObject(), "DisabledTapArea", engine::ui::Anchor::Stretch);
    // A pale veil, so that a disabled tile reads as one at a glance.
    auto& veil = area.gameObject().AddComponent<engine::ui::Image>();
    veil.SetColor(kDisabledVeil);
    veil.SetCornerRadius(engine::ui::UiTheme::kCornerRadius);
    disabledTapArea = &engine::ui::MakeClickable(area);
    // Takes over the button's present state, so a tile disabled earlier is veiled at once. Without
    // a button the area starts hidden.
    area.gameObject().SetActive(buttonGame && !buttonGame->interactable());
}

} // namespace Common
