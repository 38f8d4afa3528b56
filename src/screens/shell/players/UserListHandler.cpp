/*
 * Fills a recycling list with the players of the shared configuration and chooses the row that
 * starts out selected. Start and the players-updated event both lead to RefreshList, which sorts
 * the shared vector in place, gives the row list a bind callback and a count, and after the frame
 * ends works out an index and scrolls to it. Rows fetch their data through that callback as they
 * are bound, so the chosen index is kept as a member that BindRow reads. Order matters: an index
 * is meaningful only after the sort.
 */
#include "screens/shell/players/UserListHandler.h"

#include "screens/shell/home/IMainMenuDrawer.h"
#include "screens/shell/players/PlayerRecordRef.h"
#include "screens/shell/players/UserListCellHandler.h"
#include "services/platform/PlatformUtility.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "services/platform/QuelmarTableFile.h"
#include "services/platform/QuelmarTableJsonObject.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Parse.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace MainApplication::Users {

namespace {

std::optional<long long> MemberNumber(const Player& player) {
    // A missing id and one that does not parse both give nullopt, so the sort treats them alike.
    return player.area_member_id ? engine::Parse::LongLong(*player.area_member_id) : std::nullopt;
}

} // namespace

void UserListHandler::OnEnable() {
    if (playerConfigure) playerConfigure->OnPlayersUpdated.Subscribe(*this, [this] { OnPlayersUpdated(); });
}

void UserListHandler::Start() {
    OnPlayersUpdated();
}

void UserListHandler::OnPlayersUpdated() {
    StartRoutine(RefreshList());
}

void UserListHandler::OnButtonBackClicked() {
    if (playerConfigure && !IsAPlayerOfTheListCurrent()) {
        engine::Log::Info("沒有選擇玩家，回到歡迎畫面");
        playerConfigure->LoginMode = SystemUtility::LoginMode::Anonymous;
        playerConfigure->SetIsLoginIn(false);
    }
    if (auto* scene = gameObject().scene())
        StartRoutine(Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
}

bool UserListHandler::IsAPlayerOfTheListCurrent() const {
    if (!playerConfigure || playerConfigure->LoginMode != SystemUtility::LoginMode::Account) return false;
    const auto& current = playerConfigure->CurrentPlayer();
    if (!current) return false;
    // An empty list yields false, since any_of finds nothing in it.
    return std::any_of(
        playerConfigure->Players.begin(), playerConfigure->Players.end(),
        [&current](const Player& player) { return PlayerRecordRef::IsSameRecord(player, *current); });
}

void UserListHandler::SortByAreaMemberId(std::vector<Player>& players) {
    std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        const auto left = MemberNumber(a);
        const auto right = MemberNumber(b);
        // A numbered player precedes an unnumbered one, and two unnumbered ones compare equal. Ids
        // 10, none, 9 therefore come out as 9, 10, none.
        if (!left || !right) return left.has_value() && !right.has_value();
        return *left < *right;
    });
}

int UserListHandler::IndexOfMemberCode(const std::vector<Player>& players,
                                       const std::optional<std::string>& memberCode) {
    if (!memberCode) return 0;
    const auto found = std::find_if(players.begin(), players.end(), [&memberCode](const Player& player) {
        return player.member_code == memberCode;
    });
    // Callers cannot tell a match in first place from no match, and for an empty vector 0 is not a
    // valid position.
    return found == players.end() ? 0 : static_cast<int>(found - players.begin());
}

int UserListHandler::GetUserIndex() const {
    if (!playerConfigure) return 0;
    if (PlatformUtility::IsMovarixInstalled()) {
        engine::Log::Info("Movarix is installed");
        // The shared file decides alone here: when it gives no match the result is 0, without a
        // fallback to the current player.
        return IndexFromSharedFile();
    }
    const auto& current = playerConfigure->CurrentPlayer();
    return current ? IndexOfMemberCode(playerConfigure->Players, current->member_code) : 0;
}

int UserListHandler::IndexFromSharedFile() const {
    std::string content;
    if (!PlatformUtility::IsMovarixCSVFileExist(content) || content.empty()) return 0;
    const auto table = QuelmarTableFile::Parse(content);
    // The file's member code counts only if both sides name an account and the two are equal.
    const auto account = playerConfigure->GetAccountInfo();
    if (!table || !table->account || !account || !account->account || *table->account != *account->account)
        return 0;
    return IndexOfMemberCode(playerConfigure->Players, table->member_code);
}

UserListCellHandler* UserListHandler::RowAt(std::size_t index) const {
    auto* row = rowList ? rowList->RowOf(index) : nullptr;
    return row ? row->GetComponent<UserListCellHandler>() : nullptr;
}

void UserListHandler::BindRow(engine::GameObject& object, std::size_t index) {
    auto* row = object.GetComponent<UserListCellHandler>();
    // The list's count dates from the last refresh while Players is shared, so the index is
    // checked against the present size.
    if (!row || !playerConfigure || index >= playerConfigure->Players.size()) return;
    row->SetPlayerOrderNumber(static_cast<int>(index) + 1);
    row->SetEXToggleGroup(exToggleGroup);
    row->SetPlayerData(playerConfigure->Players[index], index);
    const bool preselected = preselection_ && preselection_->index == index;
    row->ShowSelection(preselected, preselected ? preselection_->notify : true);
}

engine::Routine UserListHandler::RefreshList() {
    co_await engine::NextFrame{};
    if (!playerConfigure || !userListContent || !userListCell || !rowList) {
        engine::Log::Error("UserListHandler has no list to fill");
        co_return;
    }
    // Cleared before sorting, because the old index may belong to another player afterwards.
    preselection_.reset();
    auto& players = playerConfigure->Players;
    SortByAreaMemberId(players);
    rowList->SetTemplate(&userListCell->gameObject());
    rowList->onBindRow = [this](engine::GameObject& row, std::size_t index) { BindRow(row, index); };
    rowList->SetCount(players.size());
    co_await engine::EndOfFrame{};
    const int index = GetUserIndex();
    auto* drawer = engine::SceneManager::FindObjectOfType<MainMenu::IMainMenuDrawer>();
    if (!drawer) co_return;
    // With no players the index is 0 and so is the count, so nothing is preselected. The negative
    // test comes before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= rowList->count()) co_return;
    const auto at = static_cast<std::size_t>(index);
    // Set before scrolling, so that a row bound by the scroll already finds it; a row that exists
    // by then is switched on directly below.
    preselection_ = Preselection{at, drawer->IsSideMenuClose()};
    rowList->ScrollTo(at);
    if (auto* row = RowAt(at)) row->SetDefaultToggle(true, preselection_->notify);
}

} // namespace MainApplication::Users
