#pragma once

#include "games/bm11/CardSet.h"

namespace Games::BM14 {

// BM14's deck: herbal medicines, each with a number, the names from the game's string table.
class Bm14Cards {
public:
    static constexpr int kHerbs = 8;
    static constexpr int kNumbers = 3;

    [[nodiscard]] static BM11::CardSet Deck();
};

} // namespace Games::BM14
