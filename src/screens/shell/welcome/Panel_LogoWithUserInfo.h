#pragma once

#include "core/Player.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

#include <string>

class PlayerConfigureScriptableObject;

namespace engine {
class LocalizeStringEvent;
}

namespace engine::ui {
class Text;
}

// The logo panel: the app version and the current player's name under their localized labels.
class Panel_LogoWithUserInfo : public engine::ComponentT<Panel_LogoWithUserInfo> {
public:
    static constexpr const char* kTable = "Common";
    static constexpr const char* kAppVersionEntry = "KEY_APP_VERSION_GROUP_TITLE";
    static constexpr const char* kUserNameEntry = "KEY_USER_VERSION_TITLE";

    // Design time; the two texts are optional.
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    engine::LocalizeStringEvent* localizeAppVersion = nullptr;
    engine::LocalizeStringEvent* localizeUserName = nullptr;
    engine::ui::Text* textVersionNumber = nullptr;
    engine::ui::Text* textUserName = nullptr;

    // The version shown; the build's own by default.
    std::string appVersion = PELLORA_VERSION;

    void OnEnable() override;
    void Start() override;

    void OnCurrentPlayerUpdate(const Player& player);

private:
};
