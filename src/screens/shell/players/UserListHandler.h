#pragma once

#include "core/Player.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <string>
#include <vector>

class PlayerConfigureScriptableObject;

namespace engine::ui {
class RecyclingList;
class ToggleGroup;
} // namespace engine::ui

namespace MainApplication::Users {

class UserListCellHandler;

// The player list "UserList": one row per player of the account, in community order, with one row
// preselected (and, while the drawer is closed, made current at once).
class UserListHandler : public engine::ComponentT<UserListHandler> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    engine::Ref<engine::ui::ToggleGroup> exToggleGroup;
    engine::Ref<engine::GameObject> userListContent;
    engine::Ref<UserListCellHandler> userListCell;
    // Over userListContent: rows are made for the players in view only, so a large account opens fast.
    engine::Ref<engine::ui::RecyclingList> rowList;

    void OnPlayersUpdated();
    // Leaves the list. Unless a player of this list is current, the sign-in is given up and the
    // welcome screen comes back, so no list (an empty one least of all) keeps the user from guest mode.
    void OnButtonBackClicked();
    [[nodiscard]] bool IsAPlayerOfTheListCurrent() const;
    [[nodiscard]] int GetUserIndex() const;

    // Ascending by area_member_id as a whole number; ids that are not whole numbers go last, in the
    // order they came (stable).
    static void SortByAreaMemberId(std::vector<Player>& players);
    // The first player whose member_code is memberCode; 0 when there is none.
    static int IndexOfMemberCode(const std::vector<Player>& players,
                                 const std::optional<std::string>& memberCode);

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine RefreshList();
    [[nodiscard]] int IndexFromSharedFile() const;
    // Shows the player at index on a row, as it comes into view.
    void BindRow(engine::GameObject& row, std::size_t index);
    [[nodiscard]] UserListCellHandler* RowAt(std::size_t index) const;

    struct Preselection {
        std::size_t index = 0;
        bool notify = true;
    };
    // Kept so the preselected player's row shows it again after scrolling away and back.
    std::optional<Preselection> preselection_;
};

} // namespace MainApplication::Users
