#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/i18n/LocalizedString.h"

#include <functional>
#include <string>

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Button;
class Image;
class PointerClickTrigger;
} // namespace ui
} // namespace engine

namespace Common {

// One game tile: cover, localized name and what a tap does. Shared by the recommended list and the
// game list screen.
class GameListContentPageChild : public engine::ComponentT<GameListContentPageChild> {
public:
    engine::Ref<engine::ui::Image> imageCover;
    engine::Ref<engine::ui::Button> buttonGame;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEvent;
    std::function<void()> OnButtonGameActionClicked;
    // Over the tile, shown only while the tile is not interactable: it pales the tile, and a tap there runs
    // OnDisabledGameClicked, so a disabled game can say why it does not open.
    engine::Ref<engine::ui::PointerClickTrigger> disabledTapArea;
    std::function<void()> OnDisabledGameClicked;

    void OnEnable() override;
    // Removes every runtime click listener of the button, its own among them, and its own of the tap area.

    void OnButtonGameClicked();
    void SetCover(const std::string& gameCover);
    void SetName(const engine::LocalizedString& stringReference);
    void SetInteractable(bool interactable);

    // Makes disabledTapArea: a pale veil over the whole tile, on top of what is there so far.
    void MakeDisabledTapArea();

private:
};

} // namespace Common
