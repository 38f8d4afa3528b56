#pragma once

namespace Common {

// How the last player-list request ended, for the sign-in that waits on it.
enum class PlayersRequestOutcome {
    NotAsked,
    Delivered,     // a list (fresh or kept on the device) was handed on, possibly empty
    NoAccount,     // no signed-in account to ask for
    NoKeptList,    // offline, and no list of this account is kept on the device
    Failed,        // no connection or an error status while online: the error board ran
    UnusableReply, // the server answered with something that is not a player list
};

} // namespace Common
