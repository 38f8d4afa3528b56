#include "calibration/BotTable.h"

#include <ostream>

namespace calibration {

// Each game's player lives in bots/BmNNBot.cpp and is made by its function here.
std::unique_ptr<GameBot> MakeBm01Bot();

void PrintTo(const BotEntry& entry, std::ostream* out) {
    *out << entry.tag;
}

const std::vector<BotEntry>& BotTable() {
    static const std::vector<BotEntry> table = {
        {"bm01", MakeBm01Bot},
    };
    return table;
}

} // namespace calibration
