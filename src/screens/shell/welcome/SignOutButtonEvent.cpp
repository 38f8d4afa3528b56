/*
 * Starts the backend client's sign-out as a routine on this component, or logs an error when no
 * client is set.
 */
#include "screens/shell/welcome/SignOutButtonEvent.h"

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/core/Log.h"

namespace Common::ButtonEvents {

void SignOutButtonEvent::OnButtonSignOutClicked() {
    if (!networkSourceRequester) {
        engine::Log::Error("SignOutButtonEvent: 沒有設定 networkSourceRequester");
        return;
    }
    StartRoutine(networkSourceRequester->SignOut(true));
}

} // namespace Common::ButtonEvents
