/*
 * Brings up the home screen: it shows the version and the current player's name, loads the drawer
 * scene on top and then settles who is playing. The account steps run in a fixed order: the guest
 * after a failed player request, the guest when nobody is signed in, then a new sign-in with the
 * stored account. Afterwards two events of playerConfigure keep the screen in step, and a new list
 * can also make one of its players current. The buttons load the game list, open the drawer or go
 * through OpenMemberPage, where the first obstacle ends the attempt.
 */
#include "screens/shell/home/V1/MainMenuHandler.h"

#include "screens/shell/buttons/TrainingRecordButtonEvent.h"
#include "screens/shell/players/UserListHandler.h"
#include "screens/shell/welcome/SignInButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/PluginsManager.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>

namespace MainApplication::MainMenu::V1 {

using Common::ButtonEvents::TrainingRecordButtonEvent;

namespace {

// From this progress on a held scene load counts as ready. It is compared with >=, so a load that
// jumps from 0.8 to 0.95 is let through as well.
constexpr float kReadyProgress = 0.9f;

// Every button handler keeps its own failures: they are logged and the screen stays as it is.
template <typename Action> void Guarded(Action action) {
    // Holds std::exception and the types derived from it; anything else thrown by the action
    // passes on to the caller.
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

} // namespace

// An unassigned button is skipped, and the rest of the screen still gets its listeners.
void MainMenuHandler::OnEnable() {
    if (buttonMyClass) buttonMyClass->onClick.Subscribe(*this, [this] { OnButtonMyClassClicked(); });
    if (buttonStartTraining)
        buttonStartTraining->onClick.Subscribe(*this, [this] { OnButtonStartTrainingClicked(); });
    if (buttonHalthPassport)
        buttonHalthPassport->onClick.Subscribe(*this, [this] { OnButtonHalthPassportClicked(); });
    if (buttonDrawer) buttonDrawer->onClick.Subscribe(*this, [this] { OnButtonDrawerClicked(); });
    if (playerConfigure) {
        playerConfigure->OnPlayersUpdated.Subscribe(*this, [this] { OnPlayersUpdated(); });
        playerConfigure->OnCurrentPlayerUpdate.Subscribe(
            *this, [this](const Player& player) { OnCurrentPlayerUpdate(player); });
    }
}

void MainMenuHandler::Start() {
    StartRoutine(StartAtFirstFrame());
}

engine::Routine MainMenuHandler::StartAtFirstFrame() {
    if (textVersionDetail) textVersionDetail->SetText(std::string("V") + PELLORA_VERSION);
    // Coming back from another screen: the player is current already and no event will say so.
    if (playerConfigure && playerConfigure->CurrentPlayer())
        OnCurrentPlayerUpdate(*playerConfigure->CurrentPlayer());
    // The account steps wait for this load, so mainMenuDrawer is set, or its absence logged,
    // before a tip or a sign-in starts.
    auto drawer = LoadDrawerScene();
    co_await drawer;
    if (GoOnAsTheGuestAfterAFailedSignIn()) co_return;
    EnterGuestModeWhenNobodyIsSignedIn();
    SignInAgainWithTheStoredAccount();
}

// The player list could not be fetched and nothing was kept: this run goes on as the guest, and the
// stored account is tried again at the next start instead of failing again now.
bool MainMenuHandler::GoOnAsTheGuestAfterAFailedSignIn() {
    if (!playerConfigure || !networkSourceRequester || !playerConfigure->IsDataRequestErrorHappened)
        return false;
    // Used up here: the next start of this screen takes the ordinary path unless another request
    // has failed in between.
    playerConfigure->IsDataRequestErrorHappened = false;
    if (tipConfigureSignInError) {
        tipConfigureSignInError->OnButtonConfirmClickedEvent.Reset();
        tipConfigureSignInError->OnButtonCloseClickedEvent.Reset();
        // The key serves as its own fallback, so a missing translation shows
        // KEY_SIGN_IN_ERROR_GUEST rather than an empty tip.
        const auto* key = "KEY_SIGN_IN_ERROR_GUEST";
        StartRoutine(
            tipConfigureSignInError->ShowTip("", engine::Localization::GetOr("Tips", key, key), true));
    }
    // Runs with or without the tip: the tip merely informs, while the caller stops here and relies
    // on the guest having been requested.
    networkSourceRequester->Simulate_SignInWithGuest();
    return true;
}

void MainMenuHandler::SignInAgainWithTheStoredAccount() {
    // An empty list matches nobody, so a signed-in start before any list has arrived gets past
    // this line; a current player found in the list ends it.
    if (!playerConfigure || !playerConfigure->IsLoginIn() || IsAPlayerOfTheListCurrent()) return;
    // Without a stored account the sign-in would push the web page at start; the drawer offers it.
    if (!playerConfigure->GetAccountInfo()) {
        engine::Log::Error("已登入但沒有儲存的帳號，請從選單登入");
        return;
    }
    if (!signInButtonEvent) {
        engine::Log::Error("MainMenuHandler: 沒有設定 signInButtonEvent");
        return;
    }
    engine::Log::Info("以儲存的帳號重新登入");
    signInButtonEvent->OnButtonSignInClicked();
}

// Compares member_code alone, not the whole record. It uses playerConfigure without a test, so
// both callers check the pointer first and any new caller must do the same.
bool MainMenuHandler::IsAPlayerOfTheListCurrent() const {
    const auto& current = playerConfigure->CurrentPlayer();
    if (!current) return false;
    return std::any_of(
        playerConfigure->Players.begin(), playerConfigure->Players.end(),
        [&current](const Player& player) { return player.member_code == current->member_code; });
}

void MainMenuHandler::OnPlayersUpdated() {
    // A true result is taken to mean that there is a current player, which is dereferenced at once
    // to redraw the name.
    if (playerConfigure && playerConfigure->RenewCurrentPlayerFromPlayers())
        OnCurrentPlayerUpdate(*playerConfigure->CurrentPlayer());
    // The test for an empty list also guards the indexing at the end, where even index 0 needs one
    // entry.
    if (!playerConfigure || playerConfigure->Players.empty() || IsAPlayerOfTheListCurrent()) return;
    // While the user list scene is loaded nobody is picked here and the current player stays as it
    // was.
    if (engine::SceneManager::IsLoaded(SceneNames::kUserList)) return;
    auto& players = playerConfigure->Players;
    // Sorts the shared list in place and has to come before the index is worked out, since a
    // position found earlier would point at another player. For the same reason a PlayerRecordRef
    // taken before the sort may no longer resolve.
    Users::UserListHandler::SortByAreaMemberId(players);
    const auto& current = playerConfigure->CurrentPlayer();
    const int index = current ? Users::UserListHandler::IndexOfMemberCode(players, current->member_code) : 0;
    playerConfigure->SetCurrentPlayer(players[static_cast<std::size_t>(index)]);
}

// This home has no welcome screen: without a signed-in account it plays as the guest, so that sessions
// are kept; the drawer signs in.
void MainMenuHandler::EnterGuestModeWhenNobodyIsSignedIn() {
    if (!playerConfigure || !networkSourceRequester) return;
    // Being signed in is enough to keep the guest out, even before a player is current. A player
    // who is already current is not replaced either.
    if (playerConfigure->IsLoginIn() || playerConfigure->CurrentPlayer()) return;
    engine::Log::Info("沒有登入的帳號，以訪客模式開始");
    networkSourceRequester->Simulate_SignInWithGuest();
}

engine::Routine MainMenuHandler::LoadDrawerScene() {
    auto load =
        engine::SceneManager::LoadSceneAsync(SceneNames::kMainMenuDrawer, engine::LoadSceneMode::Additive);
    // Activation is held back, so the scene goes live when the loop below allows it and not in the
    // middle of loading.
    load->SetAllowSceneActivation(false);
    // Each pass waits one frame. At progress 0.9 activation is allowed once; later passes find it
    // allowed and just wait until isDone ends the loop.
    while (!load->isDone()) {
        if (load->progress() >= kReadyProgress && !load->allowSceneActivation()) {
            load->SetAllowSceneActivation(true);
            co_await engine::NextFrame{};
            continue;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::EndOfFrame{};
    auto* scene = engine::SceneManager::GetSceneByName(SceneNames::kMainMenuDrawer);
    co_await engine::NextFrame{};
    // Covers both a scene that was not found and one that is still not loaded a frame after the
    // lookup.
    if (!scene || !scene->isLoaded()) {
        engine::Log::Error(std::string(SceneNames::kMainMenuDrawer) +
                           " did not load; the home has no drawer");
        co_return;
    }
    engine::SceneManager::SetActiveScene(*scene);
    // Cleared before the search, so a scene without a drawer leaves null here and not a drawer
    // from an earlier load.
    mainMenuDrawer = nullptr;
    for (auto* root : scene->GetRootGameObjects())
        if (auto* drawer = root->GetComponent<IMainMenuDrawer>()) {
            mainMenuDrawer = drawer;
            break;
        }
}

// Reached through the event and also by direct calls from StartAtFirstFrame and OnPlayersUpdated,
// so it can run more than once for one change. It only rewrites the label, which makes repeats
// harmless.
void MainMenuHandler::OnCurrentPlayerUpdate(const Player& player) {
    if (textUserInformation)
        textUserInformation->SetText(PlayerConfigureScriptableObject::DisplayText(player.name, "name"));
}

void MainMenuHandler::OnButtonMyClassClicked() {
    Guarded([this] { OpenMemberPage(Page::DailyTask); });
}

void MainMenuHandler::OnButtonHalthPassportClicked() {
    Guarded([this] { OpenMemberPage(Page::Profile); });
}

void MainMenuHandler::OnButtonStartTrainingClicked() {
    Guarded([this] {
        StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kGameList,
                                                                       engine::LoadSceneMode::Single, true));
    });
}

void MainMenuHandler::OnButtonDrawerClicked() {
    // Until the drawer scene has loaded, or after it failed to, a tap does nothing.
    if (mainMenuDrawer) mainMenuDrawer->Open();
}

void MainMenuHandler::OpenMemberPage(Page page) {
    if (TrainingRecordButtonEvent::IsGuest(playerConfigure)) {
        engine::Log::Info("訪客沒有會員網頁");
        ShowTip(tipConfigureSignInFirst);
        return;
    }
    const auto& player = playerConfigure->CurrentPlayer();
    // The member_id becomes part of the page's path, so without one no address can be built.
    // Unlike the other obstacles this one is logged without a tip.
    if (!player || !player->member_id || player->member_id->empty()) {
        engine::Log::Error("目前沒有玩家的 member_id，無法開啟會員網頁");
        return;
    }
    const auto id = page == Page::DailyTask ? kDailyTaskUriId : kProfileUriId;
    const auto base = TrainingRecordButtonEvent::PageAddress(
        networkSourceRequester ? networkSourceRequester->URIList() : nullptr, id);
    if (!base) {
        ShowTip(tipConfigureNoServer);
        return;
    }
    const auto language = SystemUtility::GetLanguageTag();
    const auto address =
        page == Page::DailyTask
            ? DailyTaskAddress(*base, *player->member_id, language)
            : TrainingRecordButtonEvent::MemberProfileAddress(*base, *player->member_id, language);
    // Asked last, when the address is already complete, so that the log can name the page that was
    // not opened.
    if (!AndroidPluginManager::CanOpenPages()) {
        engine::Log::Info("此裝置不開啟網頁：" + address);
        ShowTip(tipConfigurePagesOff);
        return;
    }
    PluginsManager plugins;
    plugins.OpenURI(address);
    plugins.Dispose();
}

void MainMenuHandler::ShowTip(TipConfigureScriptableObject* tip) {
    if (tip) tip->ShowNotice(*this);
}

std::string MainMenuHandler::DailyTaskAddress(std::string_view dailyTaskUri, std::string_view memberId,
                                              std::string_view languageTag) {
    // Joins the parts with plain slashes, so dailyTaskUri is expected without one at its end:
    // "base" and "en" give base/<segment>/en, while "base/" would give a double slash. Only the
    // member id is passed through MemberIdPathSegment; the language tag goes in unchanged.
    return std::string(dailyTaskUri) + "/" + TrainingRecordButtonEvent::MemberIdPathSegment(memberId) + "/" +
           std::string(languageTag);
}

} // namespace MainApplication::MainMenu::V1
