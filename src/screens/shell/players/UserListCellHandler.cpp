#include "screens/shell/players/UserListCellHandler.h"

#include "screens/shell/home/IMainMenuDrawer.h"
#include "screens/shell/players/UserEditorHandler.h"
#include "services/platform/PlatformUtility.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/QuelmarTableJsonObject.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Parse.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace MainApplication::Users {

namespace {

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void UserListCellHandler::SetPlayerOrderNumber(int number) {
    SetText(textUID, std::to_string(number));
}

void UserListCellHandler::SetEXToggleGroup(engine::ui::ToggleGroup* group) {
    if (exToggleSelection) exToggleSelection->SetGroup(group);
}

void UserListCellHandler::SetPlayerData(const Player& player, std::size_t index) {
    selectedPlayer_ = player;
    record_ = PlayerRecordRef(index, player);
    SetText(textName, PlayerConfigureScriptableObject::DisplayText(player.name, "name"));
    // The server sends dates and whole numbers; anything else shows as an empty cell.
    const auto birthday = player.birthday ? engine::DateFormat::ParseLenient(*player.birthday) : std::nullopt;
    SetText(textAge, birthday ? std::to_string(SystemUtility::CalculateAge(*birthday)) : "");
    const auto sex = player.sex ? engine::Parse::Int(*player.sex) : std::nullopt;
    SetText(textGender, sex ? SystemUtility::GetGender(*sex) : "");
    SetText(textCommunity, PlayerConfigureScriptableObject::DisplayText(player.area_name, "area_name"));
}

void UserListCellHandler::SetDefaultToggle(bool status, bool notify) {
    // Set before the toggle changes, because SetIsOn can run OnExToggleSelectionValueChanged at
    // once.
    isNotify_ = notify;
    if (exToggleSelection) exToggleSelection->SetIsOn(status);
}

// Changes only the look of the toggle; notify still decides how later toggle changes are treated.
void UserListCellHandler::ShowSelection(bool status, bool notify) {
    isNotify_ = notify;
    if (exToggleSelection) exToggleSelection->SetIsOnWithoutNotify(status);
}

void UserListCellHandler::OnExToggleSelectionValueChanged(bool isOn) {
    // A toggle going off, as when another row is selected, is not a choice.
    if (!isOn || !isNotify_) return;
    engine::Log::Info("OnExToggleSelectionValueChanged");
    ChooseSelectedPlayer();
}

void UserListCellHandler::OnSelectionTapped() {
    // A tap is the user's own choice, so it always counts, even on the preselected row whose toggle is
    // on already (switching it on again would raise nothing).
    isNotify_ = true;
    if (exToggleSelection && !exToggleSelection->isOn()) {
        exToggleSelection->SetIsOn(true);
        // The change just raised has already chosen the player; going on would choose a second
        // time.
        return;
    }
    engine::Log::Info("OnExToggleSelectionValueChanged");
    ChooseSelectedPlayer();
}

void UserListCellHandler::ChooseSelectedPlayer() {
    if (!playerConfigure || !selectedPlayer_) return;
    // Takes the listed record instead of the row's copy, so edits made since the row was filled
    // are included.
    const Player* held = record_.Resolve(playerConfigure->Players);
    if (!held) {
        engine::Log::Error("此玩家已不在玩家清單中，無法選擇");
        return;
    }
    playerConfigure->SetCurrentPlayer(*held);
}

void UserListCellHandler::OnCurrentPlayerUpdate(const Player& player) {
    engine::Log::Info("Current player is selectedPlayer");
    // Rows that show someone else stop here, so just the row of the announced player closes the
    // scene. A player without member_id or member_code matches no row.
    if (!selectedPlayer_ || !PlayerRecordRef::IsSameRecord(*selectedPlayer_, player)) return;
    CloseDrawer();
    WriteChoiceToSharedFile(player);
    if (auto* scene = gameObject().scene()) {
        Common::AddressableManager loader;
        StartRoutine(Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
        loader.Dispose();
    }
}

void UserListCellHandler::CloseDrawer() {
    if (auto* drawer = engine::SceneManager::FindObjectOfType<MainMenu::IMainMenuDrawer>()) drawer->Close();
}

void UserListCellHandler::WriteChoiceToSharedFile(const Player& player) {
    if (!PlatformUtility::IsMovarixInstalled()) return;
    // Only the two fields change; every other key the companion apps wrote keeps its value.
    PlatformUtility::RewriteMovarixFile([&player](QuelmarTableJsonObject& record) {
        record.account = player.account;
        record.member_code = player.member_code;
    });
}

void UserListCellHandler::OnButtonModifyClicked() {
    StartRoutine(ActiveUserEditor());
}

engine::Routine UserListCellHandler::ActiveUserEditor() {
    Common::AddressableManager loader;
    // Copied here and captured by value, so the editor gets the player the row had at this point
    // even if the row is given another one during loading.
    const PlayerRecordRef record = record_;
    auto load = Common::AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<UserEditorHandler>(
        SceneNames::kUserEditor, engine::LoadSceneMode::Additive,
        [record](UserEditorHandler& editor) {
            editor.StartRoutine(editor.Initialze(record, UserEditorHandler::Mode::EditPlayer));
        },
        false);
    co_await load;
    loader.Dispose();
}

void UserListCellHandler::OnButtonDeleteClicked() {
    // One request per row: a second tap while it runs would ask the server to delete twice.
    if (deleting_ || !networkSourceRequester || !selectedPlayer_) return;
    if (!tipConfigureDeletePlayer) {
        engine::Log::Error("UserListCellHandler: 沒有刪除確認對話框，不刪除使用者");
        return;
    }
    if (tipConfigureDeletePlayer->IsShowing()) return;
    // The dialog outlives the row (the list may be rebuilt while it is open): the row owns its action.
    tipConfigureDeletePlayer->OnButtonConfirmClickedEvent.Set(*this, [this] { StartDeleting(); });
    tipConfigureDeletePlayer->OnButtonCloseClickedEvent.Reset();
    StartRoutine(tipConfigureDeletePlayer->ShowTip("", "", false));
}

void UserListCellHandler::StartDeleting() {
    // Checked again, since the row's state may have changed while the dialog was open.
    if (deleting_ || !networkSourceRequester || !selectedPlayer_) return;
    StartRoutine(DeleteSelectedPlayer());
}

engine::Routine UserListCellHandler::DeleteSelectedPlayer() {
    deleting_ = true;
    if (buttonDelete) buttonDelete->SetInteractable(false);
    auto request = networkSourceRequester->POST_EditDeletePlayerData(*selectedPlayer_);
    co_await request;
    // The row may still be there after the request, so the button and the flag are released for
    // another attempt.
    if (buttonDelete) buttonDelete->SetInteractable(true);
    deleting_ = false;
}

void UserListCellHandler::OnEnable() {
    if (buttonModify) buttonModify->onClick.Subscribe(*this, [this] { OnButtonModifyClicked(); });
    if (buttonDelete) buttonDelete->onClick.Subscribe(*this, [this] { OnButtonDeleteClicked(); });
    if (exToggleSelection)
        exToggleSelection->onValueChanged.Subscribe(
            *this, [this](bool isOn) { OnExToggleSelectionValueChanged(isOn); });
    if (tapSelection)
        tapSelection->onPointerClick.Subscribe(
            *this, [this](const engine::ui::PointerEventData&) { OnSelectionTapped(); });
    if (playerConfigure)
        playerConfigure->OnCurrentPlayerUpdate.Subscribe(
            *this, [this](const Player& player) { OnCurrentPlayerUpdate(player); });
}

void UserListCellHandler::OnDisable() {
    // A row disabled during a request would otherwise refuse to delete when it is enabled again.
    deleting_ = false;
}

} // namespace MainApplication::Users
