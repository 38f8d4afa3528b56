#pragma once

#include "core/AccountInfo.h"

#include "engine/core/ComponentT.h"

class TipConfigureScriptableObject;

namespace Common {
class NetworkSourceRequesterScriptableObject;
}

namespace Common::ButtonEvents {

// The sign-in actions that buttons are bound to at design time.
class SignInButtonEvent : public engine::ComponentT<SignInButtonEvent> {
public:
    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    // Says why the sign-in page cannot open (no server address).
    TipConfigureScriptableObject* tipConfigureNoServer = nullptr;
    // Says that this device opens no pages.
    TipConfigureScriptableObject* tipConfigurePagesOff = nullptr;

    // Signs in again with the stored account; without one the sign-in web page opens, or, when there is
    // no page to open, a dialog says why.
    void OnButtonSignInClicked();
    void SignInWithQuelmarTableAccount(const AccountInfo& accountInfo);
    void SignInWithGuest();
};

} // namespace Common::ButtonEvents
