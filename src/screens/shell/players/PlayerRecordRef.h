#pragma once

#include "core/Player.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace MainApplication::Users {

// A record of the shared player list, named by its place and its member_code. The list may be fetched
// again (and reallocated) while a row or the editor still refers to it, so a raw pointer could dangle:
// the record is looked up afresh on every use and counts as gone once its place holds another player.
class PlayerRecordRef {
public:
    PlayerRecordRef() = default;
    PlayerRecordRef(std::size_t index, const Player& player)
        : index_(index), memberCode_(player.member_code) {}

    [[nodiscard]] bool IsSet() const { return index_.has_value(); }
    [[nodiscard]] Player* Resolve(std::vector<Player>& players) const;

    // Two holders of the same trainee: member_id and member_code equal and present.
    static bool IsSameRecord(const Player& a, const Player& b);

private:
    std::optional<std::size_t> index_;
    std::optional<std::string> memberCode_;
};

} // namespace MainApplication::Users
