/*
 * Starts the application and turns messages from the native side into sign-ins and training
 * courses. The bridge and the simulation events on playerConfigure end in the same two handlers,
 * which parse the text first and then start a routine. A sign-in either makes the guest current or
 * requests the account's players, and counts as signed in only when the list is delivered. A
 * course goes to the coach scene at once if a player is chosen; otherwise it waits in
 * playerConfigure->HeldTrainingCourse until the welcome and user list scenes are gone.
 */
#include "screens/shell/RootHandler.h"

#include "core/AccountInfoJsonObject.h"
#include "core/AudioMixerController.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/StringExtension.h"
#include "screens/shell/players/UserListCellHandler.h"
#include "screens/shell/welcome/WelcomeHanlder.h"
#include "screens/training/CoachHandler.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/PlatformUtility.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/Settings.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr const char* kDefaultScheme = "pellora";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty search text matches at every position, so the loop below would not end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool HasText(const std::optional<std::string>& value) {
    return value && !value->empty();
}

} // namespace

// RegisterWithNativeBridge and the payload parsers all take the scheme from here, so the links
// that are routed and the prefix that is stripped stay the same when the setting overrides the
// default.
std::string RootHandler::AppScheme() {
    auto scheme = engine::Settings::GetString("app.urlScheme");
    return scheme.empty() ? std::string(kDefaultScheme) : scheme;
}

std::string RootHandler::TrainingScheme() {
    return AppScheme() + ".training";
}

// Accepts a bare JSON text as well as a full link. A nullopt is not an error for the caller:
// OnSingInWithWebSucceeded turns it into guest mode.
std::optional<AccountInfo> RootHandler::ParseSignInPayload(std::string result) {
    if (!result.empty()) {
        // The quotes have to be restored before the JSON check, which would refuse a text that
        // still spells them as %22.
        ReplaceAll(result, "%22", "\"");
        // The training scheme contains the app scheme, as pellora.training contains pellora, so
        // finding the app scheme alone does not tell the two kinds of link apart.
        if (result.find(AppScheme()) != std::string::npos && result.find("training") == std::string::npos)
            ReplaceAll(result, AppScheme() + kDataPrefix, "");
    }
    if (result.empty() || !StringExtension::IsValidJson(result)) return std::nullopt;
    // The text carries the password: only what went wrong is logged, never the text.
    auto parsed = engine::json::ParseWithError<AccountInfoJsonObject>(result);
    if (!parsed) {
        engine::Log::Error("登入資料無法解析，改為訪客模式：" + parsed.error);
        return std::nullopt;
    }
    // An account name that is absent and one that is empty are treated alike, so a returned
    // AccountInfo always has a non-empty account.
    if (!parsed.value->data || !HasText(parsed.value->data->account)) {
        engine::Log::Error("登入資料沒有帳號，改為訪客模式");
        return std::nullopt;
    }
    return parsed.value->data;
}

// Returns null whenever there is nothing to start, so a non-null list holds at least one item and
// no null items. Each null result has been logged here, and the caller can simply return.
RootHandler::CourseList RootHandler::ParseTrainingPayload(std::string result) {
    const auto scheme = TrainingScheme();
    if (result.find(scheme) != std::string::npos) ReplaceAll(result, scheme + kDataPrefix, "");
    if (result.empty()) {
        engine::Log::Info("訓練課程連結沒有資料，不開始課程");
        return nullptr;
    }
    // The course names the account, so the text stays out of the log.
    auto parsed = engine::json::ParseWithError<CoachCourseListJsonObject::Root>(result);
    if (!parsed) {
        engine::Log::Error("訓練課程資料無法解析：" + parsed.error);
        return nullptr;
    }
    auto& items = parsed.value->data;
    const auto before = items.size();
    // Nulls are removed before the empty test, so a list of nothing but nulls is refused too. With
    // one null and one real item the size drops from 2 to 1, the loss is logged and the course
    // runs with the item that is left.
    std::erase(items, nullptr);
    if (items.size() != before) engine::Log::Error("訓練課程資料含有空的課程項目，已略過");
    if (items.empty()) {
        engine::Log::Error("訓練課程資料沒有課程項目，不開始課程");
        return nullptr;
    }
    // Shared ownership lets the list pass through the held slot, the routines and the load
    // callback without copying the items.
    return std::make_shared<CoachCourseListJsonObject::Root>(std::move(*parsed.value));
}

void RootHandler::Awake() {
    SystemUtility::SystemInitialize();
}

void RootHandler::OnEnable() {
    // The simulated events run the same handlers as the bridge, so a simulated sign-in or course
    // takes the full path, parsing included.
    if (playerConfigure) {
        playerConfigure->OnSimulateSignInWithWebInvoked.Subscribe(
            *this, [this](const std::string& result) { OnSingInWithWebSucceeded(result); });
        playerConfigure->OnSimulateTrainingCourseInvoked.Subscribe(
            *this, [this](const std::string& result) { OnTrainingCourseStartButtonClicked(result); });
    } else {
        engine::Log::Error("RootHandler: 沒有設定 playerConfigure");
    }
    // Done even without playerConfigure: messages from the native side still arrive, and the
    // handlers check the pointer themselves.
    RegisterWithNativeBridge();
}

void RootHandler::OnDisable() {
    // The bridge's callbacks capture this handler, so they must not outlast it. The token names
    // the registration that OnEnable made.
    engine::platform::NativeBridge::ClearReceiver(receiverToken_);
}

void RootHandler::Start() {
    RequestExternalStoragePermission();
    StartRoutine(StartApplication());
    // The waiting course is kept on playerConfigure, not in this handler, so a handler that starts
    // while one is held takes up the wait again.
    if (playerConfigure && playerConfigure->HeldTrainingCourse)
        heldCourse_ = StartRoutine(StartHeldCourseOnceAPlayerIsChosen());
}

void RootHandler::RegisterWithNativeBridge() {
    using engine::platform::NativeBridge;
    NativeBridge::Methods methods{
        {"OnRequestExternalStoragePermissionSucceeded",
         [this](const std::string&) { OnRequestExternalStoragePermissionSucceeded(); }},
        {"CallbackFromNativePlugin", [this](const std::string&) { CallbackFromNativePlugin(); }},
        {"OnErrorFromNativePlugin", [this](const std::string& error) { OnErrorFromNativePlugin(error); }},
        {"OnSingInWithWebSucceeded", [this](const std::string& result) { OnSingInWithWebSucceeded(result); }},
        {"OnTrainingCourseStartButtonClicked",
         [this](const std::string& result) { OnTrainingCourseStartButtonClicked(result); }},
        {"OnRequestGooglePlayerAccountFromNativeSucceeded",
         [this](const std::string& value) { OnRequestGooglePlayerAccountFromNativeSucceeded(value); }},
    };
    receiverToken_ = NativeBridge::SetReceiver(kObjectName, std::move(methods));
    // The method names given here must match keys of the table above, since a link is delivered by
    // name. The two schemes lead to different handlers, so each parser gets its own kind of link.
    NativeBridge::RouteDeepLinks(AppScheme(), "OnSingInWithWebSucceeded");
    NativeBridge::RouteDeepLinks(TrainingScheme(), "OnTrainingCourseStartButtonClicked");
}

void RootHandler::RequestExternalStoragePermission() {
    AndroidPluginManager plugin;
    // An exception from the plugin is logged and goes no further, so Start still launches the
    // application and Dispose is still reached.
    try {
        plugin.RequestExternalStoragePermission();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("要求外部儲存權限失敗：") + error.what());
    }
    plugin.Dispose();
}

void RootHandler::OnRequestExternalStoragePermissionSucceeded() {
    engine::Log::Info("External storage permission succeeded");
}

void RootHandler::CallbackFromNativePlugin() {
    engine::Log::Info("Initialize on Native Application Created View");
}

void RootHandler::OnErrorFromNativePlugin(const std::string& error) {
    engine::Log::Error(error);
}

void RootHandler::OnSingInWithWebSucceeded(const std::string& result) {
    auto account = ParseSignInPayload(result);
    engine::Log::Info("OnSingInWithWebSucceeded completed!");
    // Guest mode is the starting point. Only a parsed account together with a playerConfigure to
    // hold it changes the mode, and the account is stored before the routine that requests its
    // players is created.
    auto mode = SystemUtility::LoginMode::Anonymous;
    if (account && playerConfigure) {
        playerConfigure->SetAccountInfo(account);
        mode = SystemUtility::LoginMode::Account;
    }
    // The request is handed to DisplayAccountLogIn as a routine, so it runs under the network
    // overlay instead of beside it.
    StartRoutine(DisplayAccountLogIn(RequestToPlayerMemberInformationAfterSingInSuccessed(mode)));
}

void RootHandler::OnTrainingCourseStartButtonClicked(const std::string& result) {
    auto courseList = ParseTrainingPayload(result);
    if (!courseList) return;
    // A second runner over a running course would leave two runners fighting over one course.
    if (Common::CoachHandler::Instance()) {
        engine::Log::Error("教練課程進行中，不開始新的訓練課程");
        return;
    }
    // Sessions are saved for the current player: a course started before anyone is chosen would
    // be played for nobody.
    if (!IsAPlayerChosen()) {
        HoldTrainingCourse(std::move(courseList));
        return;
    }
    StartRoutine(CallingCoachToTrainingPlayerWith(std::move(courseList)));
}

// A current player alone is not enough, because one may be set while the welcome screen or the
// user list is still open. The choice counts once both scenes are gone.
bool RootHandler::IsAPlayerChosen() const {
    using engine::SceneManager;
    return playerConfigure && playerConfigure->CurrentPlayer() &&
           !SceneManager::IsLoaded(WelcomeHanlder::kSceneName) &&
           !SceneManager::IsLoaded(SceneNames::kUserList);
}

void RootHandler::HoldTrainingCourse(CourseList courseList) {
    if (!playerConfigure) return;
    engine::Log::Info("尚未選擇玩家，訓練課程在選擇後開始");
    // The newest link wins. The waiting routine reads the slot only after a player is chosen, so
    // one waiter serves any number of links and starts the last of them.
    playerConfigure->HeldTrainingCourse = std::move(courseList);
    if (!heldCourse_->isRunning()) heldCourse_ = StartRoutine(StartHeldCourseOnceAPlayerIsChosen());
}

engine::Routine RootHandler::StartHeldCourseOnceAPlayerIsChosen() {
    // The condition is false while playerConfigure is null, so the lines after the wait can use
    // the pointer without a check.
    co_await engine::Until{[this] { return IsAPlayerChosen(); }};
    // Taking the course out empties the slot in the same step, so a later Start does not find it
    // and run it again.
    auto courseList = std::exchange(playerConfigure->HeldTrainingCourse, nullptr);
    if (!courseList) co_return;
    // Asked again because a coach may have started during the wait. The course has already left
    // the slot, so it is dropped, not held for later.
    if (Common::CoachHandler::Instance()) {
        engine::Log::Error("教練課程進行中，不開始新的訓練課程");
        co_return;
    }
    co_await CallingCoachToTrainingPlayerWith(std::move(courseList));
}

void RootHandler::OnRequestGooglePlayerAccountFromNativeSucceeded(const std::string& value) {
    // A non-empty value is also what ends the wait in RequestAccountFromNative.
    GooglePlayAccount = value;
}

engine::Routine RootHandler::StartApplication() {
    engine::Log::Info("Application started");
    co_await engine::NextFrame{};
    FadeInMusic();
    Common::AddressableManager loader;
    // Loaded additively, so the scene with this handler and its bridge registration stays alive
    // under the menu.
    auto load = loader.PUBLIC_LoadSceneAsync(SceneNames::kMainMenu, engine::LoadSceneMode::Additive, false);
    co_await load;
    loader.Dispose();
}

void RootHandler::FadeInMusic() {
    auto* player = AudioMixerController::Instance();
    // Without an audio controller the application starts without music rather than failing.
    if (!player) return;
    player->SetGroupOrDefault(nullptr);
    player->StartFadeInWithDefaultOrParameter("", nullptr);
}

engine::Routine RootHandler::DisplayAccountLogIn(engine::Routine routine, std::function<void()> action) {
    if (!networkSourceRequester) {
        engine::Log::Error("RootHandler: 沒有設定 networkSourceRequester");
        co_return;
    }
    auto shown = networkSourceRequester->DisplayNetwrokProcressing(std::move(routine), std::move(action));
    co_await shown;
}

// Sets the login mode first and then takes one of two ways. Anonymous ends as soon as the guest is
// current; Account requests the players and reaches SetIsLoginIn(true) only when no error was
// flagged and the outcome is Delivered.
engine::Routine
RootHandler::RequestToPlayerMemberInformationAfterSingInSuccessed(SystemUtility::LoginMode loginMode) {
    if (!playerConfigure || !networkSourceRequester) co_return;
    playerConfigure->LoginMode = loginMode;
    if (loginMode == SystemUtility::LoginMode::Anonymous) {
        // Guest sessions and goals are kept per player, so the guest needs to be current.
        const auto& current = playerConfigure->CurrentPlayer();
        // A guest who is already current is not set a second time.
        if (!current || current->member_id != PlayerConfigureScriptableObject::GuestPlayer().member_id)
            playerConfigure->SetCurrentPlayer(PlayerConfigureScriptableObject::GuestPlayer());
        co_return;
    }
    // Cleared before the request, so the flag read afterwards speaks of this request and not of an
    // earlier failure.
    playerConfigure->IsDataRequestErrorHappened = false;
    auto request = networkSourceRequester->RequestToGetPlayersDataWithAccount();
    co_await request;
    // The failed list has restarted the app into guest mode for this run; marking the login would undo
    // the guest fallback that the next welcome screen makes.
    if (playerConfigure->IsDataRequestErrorHappened) co_return;
    const auto outcome = networkSourceRequester->LastPlayersRequestOutcome();
    if (outcome != Common::PlayersRequestOutcome::Delivered) {
        SignInBroughtNoPlayers(outcome);
        co_return;
    }
    playerConfigure->SetIsLoginIn(true);
    co_await engine::NextFrame{};
    PlatformUtility::ResetOpenCourseStatusOfMovarixFile();
    StartRoutine(UploadLeftRecordsOnceAPlayerIsChosen());
}

// Records left by an earlier run (offline, or a round cut short) go out once a player is chosen,
// outside the sign-in's overlay.
engine::Routine RootHandler::UploadLeftRecordsOnceAPlayerIsChosen() {
    co_await engine::Until{[this] { return IsAPlayerChosen(); }};
    // The mode is read after the wait, not before: the user may have gone on as a guest in the
    // meantime, and then nothing is uploaded.
    if (playerConfigure->LoginMode == SystemUtility::LoginMode::Account)
        networkSourceRequester->UploadStoredRecordsBehind();
}

// Picks the tip's text by the reason for the failure; NotAsked and NoAccount share the account
// message. Delivered is no failure and gives an empty key. The switch has no default, so a
// compiler can warn when a new outcome is left out.
std::string RootHandler::SignInErrorMessageKey(Common::PlayersRequestOutcome outcome) {
    using Common::PlayersRequestOutcome;
    switch (outcome) {
    case PlayersRequestOutcome::NoKeptList:
        return "KEY_SIGN_IN_ERROR_OFFLINE";
    case PlayersRequestOutcome::UnusableReply:
        return "KEY_SIGN_IN_ERROR_REPLY";
    case PlayersRequestOutcome::Failed:
        return "KEY_SIGN_IN_ERROR_GUEST";
    case PlayersRequestOutcome::NotAsked:
    case PlayersRequestOutcome::NoAccount:
        return "KEY_SIGN_IN_ERROR_ACCOUNT";
    case PlayersRequestOutcome::Delivered:
        break;
    }
    return {};
}

// Not signed in: the welcome screen stays (or comes back) so the user can try again or go on as a
// guest, and later starts do not sign in again by themselves.
void RootHandler::SignInBroughtNoPlayers(Common::PlayersRequestOutcome outcome) {
    engine::Log::Warning("登入沒有取得玩家清單");
    playerConfigure->LoginMode = SystemUtility::LoginMode::Anonymous;
    playerConfigure->SetIsLoginIn(false);
    // The mode and the login flag are already reset here, so a missing tip costs the user the
    // message but not the return to guest mode.
    if (!tipConfigureSignInError) return;
    // Clears both events before showing the tip, so handlers subscribed for an earlier use do not
    // run when the user closes this one.
    tipConfigureSignInError->OnButtonConfirmClickedEvent.Reset();
    tipConfigureSignInError->OnButtonCloseClickedEvent.Reset();
    const auto key = SignInErrorMessageKey(outcome);
    // The key is passed a second time as the fallback, so a missing translation shows the key
    // instead of an empty tip.
    StartRoutine(tipConfigureSignInError->ShowTip("", engine::Localization::GetOr("Tips", key, key), true));
}

engine::Routine RootHandler::CallingCoachToTrainingPlayerWith(CourseList courseList) {
    co_await engine::NextFrame{};
    Common::AddressableManager loader;
    // The callback captures the list by value and so shares its ownership; the items stay alive
    // until the coach has been found and started.
    auto load = loader.PUBLIC_LoadSceneWithNameAlsoFind<Common::CoachHandler>(
        Common::CoachHandler::kSceneName, engine::LoadSceneMode::Additive,
        [this, courseList](Common::CoachHandler& coach) { StartCoach(coach, courseList); }, true);
    co_await load;
    loader.Dispose();
}

void RootHandler::StartCoach(Common::CoachHandler& coach, const CourseList& courseList) {
    // Started on this handler, not awaited by the loader's callback, so the load can finish while
    // the course goes on.
    StartRoutine(coach.InitializeAndStart(courseList, false));
}

engine::Routine RootHandler::RequestAccountFromNative() {
    // Clears an earlier answer before the plugin is asked. Left in place, it would end the wait
    // below at once with the old account; cleared after the request, it could wipe out a quick
    // reply.
    if (!GooglePlayAccount.empty()) GooglePlayAccount.clear();
    AndroidPluginManager plugin;
    try {
        plugin.RequestGooglePlayerAccount();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("要求帳號失敗：") + error.what());
    }
    plugin.Dispose();
    // Looks once per frame for the value that OnRequestGooglePlayerAccountFromNativeSucceeded
    // stores, which leaves the frame loop running while the native side answers.
    while (GooglePlayAccount.empty())
        co_await engine::NextFrame{};
}
