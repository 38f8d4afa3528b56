/*
 * Runs the legacy drawer: it shows either the sign-in or the sign-out button and carries out the
 * drawer's clicks. Start sets the buttons from the stored player state, and each later sign-in
 * update sets them again. The account and player actions raise the close event first and then pass
 * the work to the requester, the player editor or the scene loader.
 */
#include "screens/shell/home/V1/MainMenuDrawerHandler.h"

#include "screens/shell/players/UserCreateButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace MainApplication::MainMenu::V1 {

void MainMenuDrawerHandler::Open() {
    _OnOpenInvoke.Invoke();
}

void MainMenuDrawerHandler::Close() {
    _OnCloseInvoke.Invoke();
}

void MainMenuDrawerHandler::OnEnable() {
    // Without a player configuration there are no updates, and Start then shows the sign-in
    // button.
    if (playerConfigure)
        playerConfigure->OnPlayerSignInUpdated.Subscribe(
            *this, [this](bool status, const std::string& error) { OnPlayerSignInUpdated(status, error); });
}

// Signed in already: the home signs in again with the stored account, so no page is pushed here.
void MainMenuDrawerHandler::Start() {
    ShowSignedIn(playerConfigure && playerConfigure->IsLoginIn());
}

void MainMenuDrawerHandler::OnPlayerSignInUpdated(bool status, const std::string& error) {
    engine::Log::Info("OnPlayerSignInUpdated");
    // An error outweighs the status: a status of true with a non-empty error still shows the
    // sign-in button.
    ShowSignedIn(error.empty() && status);
}

void MainMenuDrawerHandler::ShowSignedIn(bool signedIn) {
    if (buttonSignIn) buttonSignIn->gameObject().SetActive(!signedIn);
    if (buttonSignOut) buttonSignOut->gameObject().SetActive(signedIn);
}

void MainMenuDrawerHandler::OnButtonSignInClicked() {
    _OnCloseInvoke.Invoke();
    if (!networkSourceRequester) {
        engine::Log::Error("MainMenuDrawerHandler: 沒有設定 networkSourceRequester");
        return;
    }
    // The request is made in any case; the checks after it just choose a notice to explain why no
    // page appears. A missing server is tested first, so if both conditions fail only that notice
    // shows.
    networkSourceRequester->SignInWithWeb();
    if (!networkSourceRequester->CanOpenSignInPage()) {
        if (tipConfigureNoServer) tipConfigureNoServer->ShowNotice(*this);
    } else if (!AndroidPluginManager::CanOpenPages()) {
        if (tipConfigurePagesOff) tipConfigurePagesOff->ShowNotice(*this);
    }
}

void MainMenuDrawerHandler::OnButtonSignOutClicked() {
    _OnCloseInvoke.Invoke();
    if (!networkSourceRequester) {
        engine::Log::Error("MainMenuDrawerHandler: 沒有設定 networkSourceRequester");
        return;
    }
    StartRoutine(networkSourceRequester->SignOut(true));
}

// The list and the editor close themselves when done, so they open over the home, never in its place.
void MainMenuDrawerHandler::OnButtonUserListSelectionClicked() {
    _OnCloseInvoke.Invoke();
    // The list loads on top of the home, so a second load would add a second copy; if it is
    // already there, the click just closes the drawer.
    if (engine::SceneManager::IsLoaded(SceneNames::kUserList)) return;
    StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kUserList,
                                                                   engine::LoadSceneMode::Additive, false));
}

void MainMenuDrawerHandler::OnButtonNewUserClicked() {
    _OnCloseInvoke.Invoke();
    if (userCreate)
        userCreate->OnButtonNewUserClicked();
    else
        engine::Log::Error("MainMenuDrawerHandler: 沒有設定 userCreate");
}

void MainMenuDrawerHandler::OnButtonIntroductionClicked() {
    OpenAsOnlyScene(SceneNames::kIntroduction);
}

void MainMenuDrawerHandler::OnButtonOTClicked() {
    OpenAsOnlyScene(SceneNames::kOTIntroduction);
}

// Raises no close event, because a single load replaces the open scenes and the drawer goes with
// them. The catch covers what is thrown before StartRoutine returns, not later steps of the
// routine.
void MainMenuDrawerHandler::OpenAsOnlyScene(const std::string& sceneName) {
    try {
        StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(sceneName,
                                                                       engine::LoadSceneMode::Single, true));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

} // namespace MainApplication::MainMenu::V1
