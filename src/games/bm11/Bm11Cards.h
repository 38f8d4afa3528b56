#pragma once

#include "games/bm11/CardSet.h"

namespace Games::BM11 {

// BM11's deck: the 52 playing cards drawn as suit glyph and rank, red suits in red.
class Bm11Cards {
public:
    [[nodiscard]] static CardSet Deck();
};

} // namespace Games::BM11
