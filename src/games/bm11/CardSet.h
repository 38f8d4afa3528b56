#pragma once

#include "games/bm11/CardSprite.h"

#include <string>
#include <vector>

namespace Games::BM11 {

// One card game's deck as its scenes draw it: the faces, the two backs (the same sprite when the game
// has one back), the string table of its texts and the label sizes that keep a face readable.
struct CardSet {
    std::string table;
    std::vector<CardSprite> faces;
    // On the answer buttons while the row is memorised.
    CardSprite buttonBack;
    // On the row while the player answers.
    CardSprite rowBack;
    float placeLabelSize = 110;
    float buttonLabelSize = 90;
    float demoLabelSize = 64;
};

} // namespace Games::BM11
