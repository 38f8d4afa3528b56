#pragma once

#include "framework/games/Picture.h"

#include <vector>

namespace Games::BM04 {

// The game's design-time pictures: objects that differ in shape and colour, the scale's beam and
// upright, and the result marks.
class Bm04Pictures {
public:
    [[nodiscard]] static std::vector<Common::Picture> Objects();
    // The beam first, then the upright.
    [[nodiscard]] static std::vector<Common::Picture> Libras();
    [[nodiscard]] static Common::Picture Correct();
    [[nodiscard]] static Common::Picture Fault();
};

} // namespace Games::BM04
