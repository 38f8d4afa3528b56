/*
 * Chooses how the app is entered when the welcome screen starts. An account from the companion
 * file is offered first; failing that, a pending request error leads to guest mode, and a
 * signed-in state replays the sign-in. If none applies, the screen waits for a button. Entering as
 * guest goes through OnButtonSkipClicked, whether by tap or after an error, so its flag guards
 * both.
 */
#include "screens/shell/welcome/WelcomeHanlder.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "screens/shell/welcome/SignInButtonEvent.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/PlatformUtility.h"
#include "services/platform/QuelmarTableFile.h"
#include "services/platform/QuelmarTableJsonObject.h"
#include "services/scenes/BackButtonEvent.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"

void WelcomeHanlder::OnEnable() {
    if (buttonSkip) buttonSkip->onClick.Subscribe(*this, [this] { OnButtonSkipClicked(); });
}

void WelcomeHanlder::Start() {
    LoginLogicQuelmarGroup();
}

void WelcomeHanlder::OnButtonSkipClicked() {
    // A second tap while the screen closes would sign in as guest twice.
    if (skipped_) return;
    skipped_ = true;
    if (buttonSkip) buttonSkip->SetInteractable(false);
    if (signInButtonEvent) signInButtonEvent->SignInWithGuest();
    if (backButtonEvent) backButtonEvent->DismissCurrent();
}

// Each check returns without an offer as soon as it fails, so the file is read only if the
// companion app is installed. An OpenCourse of 0, a missing account or an empty one also means no
// offer.
std::optional<AccountInfo> WelcomeHanlder::GetQuelmarTableAccountInfo() const {
    if (!PlatformUtility::IsMovarixInstalled()) return std::nullopt;
    engine::Log::Info("Movarix is installed");
    std::string content;
    if (!PlatformUtility::IsMovarixCSVFileExist(content)) return std::nullopt;
    auto table = QuelmarTableFile::Parse(content);
    if (!table || table->OpenCourse == 0 || !table->account || table->account->empty()) return std::nullopt;
    if (playerConfigure) {
        auto stored = playerConfigure->GetAccountInfo();
        // An account that is already stored needs no offer; without a player configuration this
        // comparison is skipped.
        if (stored && stored->account == table->account) return std::nullopt;
    }
    // Only the account name is carried over from the table; the other fields keep their defaults.
    AccountInfo account;
    account.account = table->account;
    return account;
}

void WelcomeHanlder::LoginLogicQuelmarGroup() {
    if (auto account = GetQuelmarTableAccountInfo()) {
        OfferQuelmarTableAccount(*account);
        return;
    }
    SignInOrFallBack();
}

// Shows the skip button and goes on to the normal sign-in decision without looking for a companion
// account.
void WelcomeHanlder::LoginLogicQuelmarPresonal() {
    if (buttonSkip) buttonSkip->gameObject().SetActive(true);
    SignInOrFallBack();
}

void WelcomeHanlder::SignInOrFallBack() {
    if (!playerConfigure) {
        engine::Log::Error("WelcomeHanlder: 沒有設定 playerConfigure");
        return;
    }
    // First: the stored sign-in outlives a failed fetch, and signing in again would only fail again.
    if (playerConfigure->IsDataRequestErrorHappened) {
        // Cleared before the routine starts, so one failure leads to guest mode once and the next
        // pass can sign in normally.
        playerConfigure->IsDataRequestErrorHappened = false;
        StartRoutine(TellThenEnterGuestMode());
        return;
    }
    if (playerConfigure->IsLoginIn()) {
        if (signInButtonEvent) signInButtonEvent->OnButtonSignInClicked();
    }
}

engine::Routine WelcomeHanlder::TellThenEnterGuestMode() {
    // The dialog is opened before this screen closes, as its opening runs on this screen.
    if (tipConfigureSignInError) {
        // Drops actions left on the dialog by earlier use, so closing it leads only to the guest
        // entry below.
        tipConfigureSignInError->OnButtonConfirmClickedEvent.Reset();
        tipConfigureSignInError->OnButtonCloseClickedEvent.Reset();
        // The key doubles as the fallback text, so a missing translation shows the key instead of
        // nothing.
        const auto* key = "KEY_SIGN_IN_ERROR_GUEST";
        co_await tipConfigureSignInError->ShowTip("", engine::Localization::GetOr("Tips", key, key), true);
    }
    // Runs even without a dialog. If the user has already skipped, the flag makes this call do
    // nothing.
    OnButtonSkipClicked();
}

void WelcomeHanlder::OfferQuelmarTableAccount(const AccountInfo& account) {
    if (!tipConfigureIsSyncAccount) {
        engine::Log::Error("WelcomeHanlder: 沒有設定 tipConfigureIsSyncAccount");
        SignInOrFallBack();
        return;
    }
    // The dialog outlives this screen, so its actions hold only the app-long backend client.
    auto* requester = signInButtonEvent ? signInButtonEvent->networkSourceRequester : nullptr;
    // The account is copied into the action because the parameter refers to a local of the caller,
    // which is gone by the time the user confirms.
    tipConfigureIsSyncAccount->OnButtonConfirmClickedEvent.SetOwnedByApp([requester, account] {
        if (requester) requester->Simulate_SignInWithWeb(account);
    });
    tipConfigureIsSyncAccount->OnButtonCloseClickedEvent.SetOwnedByApp(
        [] { PlatformUtility::ResetOpenCourseStatusOfMovarixFile(); });
    StartRoutine(tipConfigureIsSyncAccount->ShowTip("", "", false));
}
