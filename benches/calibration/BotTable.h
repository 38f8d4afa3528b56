#pragma once

#include "calibration/GameBot.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace calibration {

struct BotEntry {
    // The game's tag, its scene's name: "bm01".
    std::string tag;
    std::function<std::unique_ptr<GameBot>()> make;
};

// Test names show the tag.
void PrintTo(const BotEntry& entry, std::ostream* out);

// Every game that has a scripted player, in tag order.
const std::vector<BotEntry>& BotTable();

} // namespace calibration
