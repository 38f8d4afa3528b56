#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

class PlayerConfigureScriptableObject;

namespace engine::ui {
class Button;
}

namespace MainApplication::MainMenu::V2 {

// The drawer's buttons that depend on who is signed in: a signed-in group gets "Players", "New player"
// and "Sign out"; a guest gets "Sign in" in the place of "Players", and nothing to sign out of.
class DrawerAccountButtons : public engine::ComponentT<DrawerAccountButtons> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    engine::Ref<engine::ui::Button> buttonPlayers;
    engine::Ref<engine::ui::Button> buttonSignIn;
    engine::Ref<engine::ui::Button> buttonNewPlayer;
    engine::Ref<engine::ui::Button> buttonSignOut;

    void OnEnable() override;
    void Start() override;

    // Shows the buttons that fit the sign-in state now.
    void Refresh();
    // The list opens over the open drawer: with the drawer open, nobody becomes current until a row is
    // tapped, and the chosen row closes the drawer.
    void OnButtonPlayersClicked();
};

} // namespace MainApplication::MainMenu::V2
