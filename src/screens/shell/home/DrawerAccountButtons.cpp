/*
 * Subscribes to the sign-in and current-player events and answers them by recomputing the whole
 * button set from the configuration, so no sign-in state is kept here. A tap on the players button
 * loads the player list scene on top of what is already open.
 */
#include "screens/shell/home/DrawerAccountButtons.h"

#include "screens/shell/buttons/TrainingRecordButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace MainApplication::MainMenu::V2 {

namespace {

void Show(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

} // namespace

void DrawerAccountButtons::OnEnable() {
    if (!playerConfigure) return;
    // The payloads are dropped because Refresh reads the state from the configuration itself.
    playerConfigure->OnPlayerSignInUpdated.Subscribe(*this, [this](bool, const std::string&) { Refresh(); });
    playerConfigure->OnCurrentPlayerUpdate.Subscribe(*this, [this](const Player&) { Refresh(); });
}

void DrawerAccountButtons::Start() {
    Refresh();
}

void DrawerAccountButtons::Refresh() {
    const bool signedIn = !Common::ButtonEvents::TrainingRecordButtonEvent::IsGuest(playerConfigure);
    Show(buttonPlayers, signedIn);
    Show(buttonSignIn, !signedIn);
    Show(buttonNewPlayer, signedIn);
    Show(buttonSignOut, signedIn);
}

void DrawerAccountButtons::OnButtonPlayersClicked() {
    // Additive loading does not replace a scene, so without this check a second tap could stack
    // another list.
    if (engine::SceneManager::IsLoaded(SceneNames::kUserList)) return;
    StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kUserList,
                                                                   engine::LoadSceneMode::Additive, false));
}

} // namespace MainApplication::MainMenu::V2
