#pragma once

#include "games/bm09/ShapeType.h"

namespace Games::BM09 {

// One balloon of a topic.
struct BallonData {
    ShapeType shapeType = ShapeType::Ballon;
    bool isAnswer = false;
};

} // namespace Games::BM09
