/*
 * Turns a stored place and member_code back into a pointer into the list, or into null once the
 * two no longer match.
 */
#include "screens/shell/players/PlayerRecordRef.h"

namespace MainApplication::Users {

Player* PlayerRecordRef::Resolve(std::vector<Player>& players) const {
    if (!index_ || *index_ >= players.size()) return nullptr;
    Player& held = players[*index_];
    return held.member_code == memberCode_ ? &held : nullptr;
}

bool PlayerRecordRef::IsSameRecord(const Player& a, const Player& b) {
    // Presence is tested first because two missing optionals would compare equal.
    return a.member_id && a.member_code && a.member_id == b.member_id && a.member_code == b.member_code;
}

} // namespace MainApplication::Users
