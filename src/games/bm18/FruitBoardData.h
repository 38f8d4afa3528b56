#pragma once

#include "games/bm18/FruitType.h"

#include "engine/ui/Vector3.h"

namespace Games::BM18 {

// One board of a question.
struct FruitBoardData {
    FruitType fruitType = FruitType::Apple;
    // Depth layer 0 (front) to 2 (back).
    int layer = 0;
    // The board slides to and fro.
    bool movement = false;
    // Its place in the play area, canvas units from the area's centre, y up; set when placed.
    engine::Vector3 initialPosition;
};

} // namespace Games::BM18
