#pragma once

#include "engine/core/ComponentT.h"

namespace Common {
class NetworkSourceRequesterScriptableObject;
}

namespace Common::ButtonEvents {

// The sign-out action that buttons are bound to at design time.
class SignOutButtonEvent : public engine::ComponentT<SignOutButtonEvent> {
public:
    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;

    // Signs out (stored preferences erased when an account was stored) and goes back to "Root".
    void OnButtonSignOutClicked();
};

} // namespace Common::ButtonEvents
