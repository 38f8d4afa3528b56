#pragma once

#include "games/bm08/Bm08Scenes.h"

#include <string>

namespace Games::BM08 {

// The instruction lines, in the player's language; Chinese when the table lacks them.
struct Bm08Texts {
    static constexpr const char* kTable = Bm08Scenes::kTable;

    static std::string Remember();
    static std::string PickChest();
};

} // namespace Games::BM08
