#pragma once

#include <string>

namespace Games::BM10 {

// The instruction lines, in the player's language; Chinese when the table lacks them.
struct Bm10Texts {
    static constexpr const char* kTable = "bm10";

    static std::string Remember();
    static std::string PickBlocks();
};

} // namespace Games::BM10
