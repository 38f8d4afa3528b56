/*
 * Passes sign-in requests from buttons to the backend client. The main button takes one of two
 * paths: a stored account record is replayed directly, otherwise web sign-in is requested and a
 * dialog explains why no page can open. The table-account and guest actions go straight to the
 * client and do nothing without one.
 */
#include "screens/shell/welcome/SignInButtonEvent.h"

#include "core/SystemUtility.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/StoredPreferences.h"

namespace Common::ButtonEvents {

namespace {

// A stored record that does not parse, or names no account, counts as none.
std::optional<AccountInfo> StoredAccount() {
    const auto text =
        engine::StoredPreferences::GetString(SystemUtility::PlayerPrefsKeys::KEY_ACCOUNT_INFO, "");
    auto parsed = engine::json::Parse<AccountInfo>(text);
    if (!parsed || !parsed->account || parsed->account->empty()) {
        engine::Log::Error("儲存的帳號資料無法使用");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

void SignInButtonEvent::OnButtonSignInClicked() {
    if (!networkSourceRequester) {
        engine::Log::Error("SignInButtonEvent: 沒有設定 networkSourceRequester");
        return;
    }
    if (engine::StoredPreferences::HasKey(SystemUtility::PlayerPrefsKeys::KEY_ACCOUNT_INFO)) {
        // The key's presence alone picks this path. A record that cannot be used is passed on as
        // an empty optional, and the web page is not tried.
        networkSourceRequester->Simulate_SignInWithWeb(StoredAccount());
        return;
    }
    networkSourceRequester->SignInWithWeb();
    // The checks follow the request and only choose a dialog. The missing server address comes
    // first, so at most one dialog is shown even when both conditions hold.
    if (!networkSourceRequester->CanOpenSignInPage()) {
        if (tipConfigureNoServer) tipConfigureNoServer->ShowNotice(*this);
    } else if (!AndroidPluginManager::CanOpenPages()) {
        if (tipConfigurePagesOff) tipConfigurePagesOff->ShowNotice(*this);
    }
}

void SignInButtonEvent::SignInWithQuelmarTableAccount(const AccountInfo& accountInfo) {
    if (networkSourceRequester) networkSourceRequester->Simulate_SignInWithWeb(accountInfo);
}

void SignInButtonEvent::SignInWithGuest() {
    if (networkSourceRequester) networkSourceRequester->Simulate_SignInWithGuest();
}

} // namespace Common::ButtonEvents
