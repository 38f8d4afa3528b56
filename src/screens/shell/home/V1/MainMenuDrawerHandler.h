#pragma once

#include "screens/shell/home/IMainMenuDrawer.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;

namespace Common {
class NetworkSourceRequesterScriptableObject;
namespace ButtonEvents {
class UserCreateButtonEvent;
}
} // namespace Common

namespace engine::ui {
class Button;
}

namespace MainApplication::MainMenu::V1 {

// The legacy home's side drawer, the component of "MainMenuDrawerGroup" when the home is the legacy
// one. It drives no menu itself: Open and Close raise its events, whose design-time targets slide it.
class MainMenuDrawerHandler : public engine::ComponentT<MainMenuDrawerHandler>, public IMainMenuDrawer {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    // Says why the sign-in page cannot open (no server address).
    TipConfigureScriptableObject* tipConfigureNoServer = nullptr;
    // Says that this device opens no pages.
    TipConfigureScriptableObject* tipConfigurePagesOff = nullptr;
    engine::Ref<engine::ui::Button> buttonSignIn;
    engine::Ref<engine::ui::Button> buttonSignOut;
    // Opens the player editor for a new player.
    engine::Ref<Common::ButtonEvents::UserCreateButtonEvent> userCreate;
    engine::DesignEvent<> _OnOpenInvoke;
    engine::DesignEvent<> _OnCloseInvoke;

    engine::DesignEvent<>& OnOpenInvoke() override { return _OnOpenInvoke; }
    void SetOnOpenInvoke(const engine::DesignEvent<>& value) override { _OnOpenInvoke = value; }
    engine::DesignEvent<>& OnCloseInvoke() { return _OnCloseInvoke; }
    void SetOnCloseInvoke(const engine::DesignEvent<>& value) { _OnCloseInvoke = value; }

    [[nodiscard]] bool IsSideMenuClose() const override { return false; }
    void Open() override;
    void Close() override;

    void OnEnable() override;
    void Start() override;

    void OnPlayerSignInUpdated(bool status, const std::string& error);
    void OnButtonSignInClicked();
    void OnButtonSignOutClicked();
    void OnButtonUserListSelectionClicked();
    void OnButtonNewUserClicked();
    void OnButtonIntroductionClicked();
    void OnButtonOTClicked();
    void OnButtonExitApplicationClicked() {}

private:
    void ShowSignedIn(bool signedIn);
    void OpenAsOnlyScene(const std::string& sceneName);
};

} // namespace MainApplication::MainMenu::V1
