#pragma once

#include "screens/shell/players/PlayerRecordRef.h"

#include "core/Player.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <string>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;

namespace Common {
class NetworkSourceRequesterScriptableObject;
}

namespace engine::ui {
class Button;
class PointerClickTrigger;
class Text;
class Toggle;
class ToggleGroup;
} // namespace engine::ui

namespace MainApplication::Users {

// One row of the player list: choosing it makes its player current, writes the choice into the file
// shared with the companion apps, closes the drawer and the list; it also edits or deletes its player.
class UserListCellHandler : public engine::ComponentT<UserListCellHandler> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    // Asks before the player is deleted on the server, which cannot be undone.
    TipConfigureScriptableObject* tipConfigureDeletePlayer = nullptr;
    engine::Ref<engine::ui::Button> buttonModify;
    engine::Ref<engine::ui::Button> buttonDelete;
    engine::Ref<engine::ui::Toggle> exToggleSelection;
    // Over the row: a tap chooses the row even when its toggle is on already.
    engine::Ref<engine::ui::PointerClickTrigger> tapSelection;
    engine::Ref<engine::ui::Text> textUID;
    engine::Ref<engine::ui::Text> textName;
    engine::Ref<engine::ui::Text> textAge;
    engine::Ref<engine::ui::Text> textGender;
    engine::Ref<engine::ui::Text> textCommunity;

    [[nodiscard]] bool isNotify() const { return isNotify_; }
    // The row's player as it was shown.
    [[nodiscard]] const std::optional<Player>& selectedPlayer() const { return selectedPlayer_; }

    void SetPlayerOrderNumber(int number);
    void SetEXToggleGroup(engine::ui::ToggleGroup* group);
    // index: the player's place in the shared list, which edits write into.
    void SetPlayerData(const Player& player, std::size_t index);
    void SetDefaultToggle(bool status, bool notify);
    // A reused row takes on its new player's selection, raising nothing.
    void ShowSelection(bool status, bool notify);

    void OnExToggleSelectionValueChanged(bool isOn);
    void OnSelectionTapped();
    void OnCurrentPlayerUpdate(const Player& player);
    void OnButtonModifyClicked();
    // Asks first; the player is deleted only on confirm.
    void OnButtonDeleteClicked();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseSelectedPlayer();
    engine::Routine ActiveUserEditor();
    engine::Routine DeleteSelectedPlayer();
    void StartDeleting();
    static void WriteChoiceToSharedFile(const Player& player);
    static void CloseDrawer();

    std::optional<Player> selectedPlayer_;
    PlayerRecordRef record_;
    bool isNotify_ = true;
    bool deleting_ = false;
};

} // namespace MainApplication::Users
