#pragma once

#include "core/AccountInfo.h"

#include "engine/core/ComponentT.h"

namespace Common {
class NetworkSourceRequesterScriptableObject;
}

namespace Common::ButtonEvents {

// The sign-in actions that buttons are bound to at design time.
class SignInButtonEvent : public engine::ComponentT<SignInButtonEvent> {
public:
    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;

    // Signs in again with the stored account; without one the sign-in web page opens.
    void OnButtonSignInClicked();
    void SignInWithQuelmarTableAccount(const AccountInfo& accountInfo);
    void SignInWithGuest();
};

} // namespace Common::ButtonEvents
