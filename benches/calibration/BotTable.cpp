/*
 * Maps each game's tag to the function that makes its scripted player. The table holds makers
 * rather than bots, so every session that calls make gets a new bot with no state left from the
 * last one. Adding a game takes a declaration and a table row here, plus the definition in the
 * bot's own source.
 */
#include "calibration/BotTable.h"

#include <ostream>

namespace calibration {

// Each game's player lives in bots/BmNNBot.cpp and is made by its function here.
std::unique_ptr<GameBot> MakeBm01Bot();
std::unique_ptr<GameBot> MakeBm02Bot();
std::unique_ptr<GameBot> MakeBm03Bot();
std::unique_ptr<GameBot> MakeBm04Bot();
std::unique_ptr<GameBot> MakeBm05Bot();
std::unique_ptr<GameBot> MakeBm06Bot();
std::unique_ptr<GameBot> MakeBm07Bot();
std::unique_ptr<GameBot> MakeBm08Bot();
std::unique_ptr<GameBot> MakeBm09Bot();
std::unique_ptr<GameBot> MakeBm10Bot();
std::unique_ptr<GameBot> MakeBm11Bot();
std::unique_ptr<GameBot> MakeBm12Bot();
std::unique_ptr<GameBot> MakeBm13Bot();
std::unique_ptr<GameBot> MakeBm14Bot();
std::unique_ptr<GameBot> MakeBm15Bot();
std::unique_ptr<GameBot> MakeBm16Bot();
std::unique_ptr<GameBot> MakeBm17Bot();
std::unique_ptr<GameBot> MakeBm18Bot();

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BotEntry.
void PrintTo(const BotEntry& entry, std::ostream* out) {
    *out << entry.tag;
}

// The table is built on the first call and every later call returns the same vector, so callers
// may keep references to its entries.
const std::vector<BotEntry>& BotTable() {
    // One game a line, in tag order.
    // clang-format off
    static const std::vector<BotEntry> table = {
        {"bm01", MakeBm01Bot},
        {"bm02", MakeBm02Bot},
        {"bm03", MakeBm03Bot},
        {"bm04", MakeBm04Bot},
        {"bm05", MakeBm05Bot},
        {"bm06", MakeBm06Bot},
        {"bm07", MakeBm07Bot},
        {"bm08", MakeBm08Bot},
        {"bm09", MakeBm09Bot},
        {"bm10", MakeBm10Bot},
        {"bm11", MakeBm11Bot},
        {"bm12", MakeBm12Bot},
        {"bm13", MakeBm13Bot},
        {"bm14", MakeBm14Bot},
        {"bm15", MakeBm15Bot},
        {"bm16", MakeBm16Bot},
        {"bm17", MakeBm17Bot},
        {"bm18", MakeBm18Bot},
    };
    // clang-format on
    return table;
}

} // namespace calibration
