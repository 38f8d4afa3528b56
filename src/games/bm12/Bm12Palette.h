#pragma once

#include "framework/games/Picture.h"

#include <vector>

namespace Games::BM12 {

// The game's design-time look: the medicine pictures of each bowl position (no picture shared between
// positions) and the bowls.
class Bm12Palette {
public:
    [[nodiscard]] static std::vector<Common::Picture> MedicinesAt(int position);
    [[nodiscard]] static Common::Picture Bowl();
    [[nodiscard]] static Common::Picture BowlRim();
};

} // namespace Games::BM12
