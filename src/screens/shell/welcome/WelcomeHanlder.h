#pragma once

#include "core/AccountInfo.h"
#include "core/SceneNames.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

#include <optional>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;

namespace engine::ui {
class Button;
}

namespace Common::ButtonEvents {
class BackButtonEvent;
class SignInButtonEvent;
} // namespace Common::ButtonEvents

// The component of "Welcome": decides once how the app is entered. It offers the account named by the
// companion apps' shared file, signs in again when the app was signed in, enters guest mode after a
// failed data request, or waits for the user to sign in or skip.
class WelcomeHanlder : public engine::ComponentT<WelcomeHanlder> {
public:
    static constexpr const char* kSceneName = SceneNames::kWelcome;

    // Design time.
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    TipConfigureScriptableObject* tipConfigureIsSyncAccount = nullptr;
    Common::ButtonEvents::SignInButtonEvent* signInButtonEvent = nullptr;
    Common::ButtonEvents::BackButtonEvent* backButtonEvent = nullptr;
    engine::ui::Button* buttonSkip = nullptr;
    // Tells the user that the sign-in failed and the app goes on as a guest.
    TipConfigureScriptableObject* tipConfigureSignInError = nullptr;

    void OnEnable() override;
    void Start() override;

    // Guest mode; the welcome screen closes.
    void OnButtonSkipClicked();
    // The companion account to offer: the shared file's, when a companion app opened a course with an
    // account other than the stored one.
    [[nodiscard]] std::optional<AccountInfo> GetQuelmarTableAccountInfo() const;
    void LoginLogicQuelmarGroup();
    void LoginLogicQuelmarPresonal();

private:
    void OfferQuelmarTableAccount(const AccountInfo& account);
    void SignInOrFallBack();
    engine::Routine TellThenEnterGuestMode();

    bool skipped_ = false;
};
