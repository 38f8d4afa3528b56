#pragma once

#include "engine/ui/Vector2.h"

namespace Games::BM07 {

// One cloud of a topic: its place in the order of appearance (also the pool cloud that shows it) and
// its position in the sky's local space (centre origin, y up).
struct CloudData {
    int cloudIndex = 0;
    engine::Vector2 localPosition;
};

} // namespace Games::BM07
