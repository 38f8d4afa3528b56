#pragma once

#include "games/bm10/Bm10Scenes.h"

#include <string>

namespace Games::BM10 {

// The instruction lines, in the player's language; Chinese when the table lacks them.
struct Bm10Texts {
    static constexpr const char* kTable = Bm10Scenes::kTable;

    static std::string Remember();
    static std::string PickBlocks();
};

} // namespace Games::BM10
