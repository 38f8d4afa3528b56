/*
 * Keeps the prompt-time toggles and the sign-in and sign-out buttons in step with the stored
 * settings. OnEnable subscribes to the two change events, and Start calls the same handlers once
 * by hand, so the first display and later changes take one path. The player configuration supplies
 * the prompt time, while the first sign-in state depends on whether stored preferences hold
 * account info.
 */
#include "screens/shell/settings/SystemSettingsSceneHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <cctype>

namespace MainApplication::Settings {
namespace {

// Switches the button's parent object, so whatever is grouped with the button goes with it; a
// button without a parent is switched itself.
void ShowParent(engine::ui::Button* button, bool shown) {
    if (!button) return;
    auto* parent = button->gameObject().parent();
    (parent ? *parent : button->gameObject()).SetActive(shown);
}

} // namespace

void SystemSettingsSceneHandler::OnEnable() {
    if (!playerConfigure) return;
    playerConfigure->OnGamePromptTimeUpdated.Subscribe(*this, [this] { OnGamePromptTimeUpdated(); });
    playerConfigure->OnPlayerSignInUpdated.Subscribe(
        *this, [this](bool status, const std::string& error) { OnPlayerSignInUpdated(status, error); });
}

void SystemSettingsSceneHandler::Start() {
    OnGamePromptTimeUpdated();
    const bool signedIn = engine::StoredPreferences::HasKey(SystemUtility::PlayerPrefsKeys::KEY_ACCOUNT_INFO);
    OnPlayerSignInUpdated(signedIn, signedIn ? std::string() : std::string(kAccountRemovedWarning));
}

void SystemSettingsSceneHandler::OnGamePromptTimeUpdated() {
    if (!playerConfigure) return;
    const int seconds = static_cast<int>(playerConfigure->GamePromptTime());
    for (auto* toggle : extensionsToggles) {
        // The first match ends the search; without a match the toggles stay as they are.
        if (!toggle || !NameCarriesSeconds(toggle->gameObject().name(), seconds)) continue;
        toggle->SetIsOnWithoutNotify(true);
        return;
    }
}

void SystemSettingsSceneHandler::OnPlayerSignInUpdated(bool status, const std::string& error) {
    engine::Log::Info("OnPlayerSignInUpdated");
    if (!status) engine::Log::Warning(error);
    ShowParent(buttonSignIn, !status);
    ShowParent(buttonSignOut, status);
}

bool SystemSettingsSceneHandler::NameCarriesSeconds(std::string_view name, int seconds) {
    const std::string mark = engine::Format::Template("_{0}", seconds);
    // Resumes one character past each hit, as an earlier hit may begin a longer number: for 3
    // seconds, "A_30_3" fails at "_30" because a digit follows, then matches at the end.
    for (auto at = name.find(mark); at != std::string_view::npos; at = name.find(mark, at + 1)) {
        const auto after = at + mark.size();
        // The cast is needed because std::isdigit is undefined for negative char values, which a
        // non-ASCII name can hold.
        if (after == name.size() || !std::isdigit(static_cast<unsigned char>(name[after]))) return true;
    }
    return false;
}

} // namespace MainApplication::Settings
