#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

class PlayerConfigureScriptableObject;

namespace engine::ui {
class Button;
class Toggle;
} // namespace engine::ui

namespace MainApplication::Settings {

// The system settings screen: the chosen game-prompt time and the sign-in or sign-out button.
class SystemSettingsSceneHandler : public engine::ComponentT<SystemSettingsSceneHandler> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    // One per prompt time; each object's name carries "_" and its seconds ("Toggle_PromptTime_3").
    std::vector<engine::ui::Toggle*> extensionsToggles;
    engine::ui::Button* buttonSignIn = nullptr;
    engine::ui::Button* buttonSignOut = nullptr;
    engine::ui::Button* buttonNotificationSettings = nullptr;

    static constexpr std::string_view kAccountRemovedWarning = "KEY_ACCOUNT_INFO was remove";

    void OnEnable() override;
    void Start() override;

    // Shows the stored prompt time on its toggle, without writing it again.
    void OnGamePromptTimeUpdated();
    void OnPlayerSignInUpdated(bool status, const std::string& error);

    // The name carries "_" followed by exactly these seconds: "_3" is not found in "_30".
    [[nodiscard]] static bool NameCarriesSeconds(std::string_view name, int seconds);

private:
};

} // namespace MainApplication::Settings
