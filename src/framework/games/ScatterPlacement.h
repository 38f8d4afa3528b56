#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Vector2.h"

#include <vector>

namespace Games::Common {

// What to scatter: positions in canvas units (y up) inside the areas, outside every no-go rectangle and
// at least minimumDistance from one another. Callers that place things with a size grow the no-go
// rectangles by half that size.
struct ScatterRequest {
    int count = 0;
    float minimumDistance = 0;
    std::vector<engine::Rect> areas;
    std::vector<engine::Rect> noGoAreas;
};

struct ScatterResult {
    std::vector<engine::Vector2> positions;
    // False when the draws ran out and the best layout found was taken instead.
    bool keepsEveryRule = true;
    int draws = 0;
};

// Scatters positions with the engine's random source, so a seed repeats the layout. The draws are
// bounded: a request that cannot be met ends after kMaximumDraws with the best layout found (the one
// with the fewest positions in no-go areas, then the widest closest pair) and one warning in the log.
class ScatterPlacement {
public:
    static constexpr int kMaximumDraws = 10000;
    // A position that finds no room in this many draws starts the layout afresh.
    static constexpr int kDrawsPerPosition = 200;

    [[nodiscard]] static ScatterResult Place(const ScatterRequest& request);

    // The smallest distance between two of the positions (infinite for fewer than two).
    [[nodiscard]] static float ClosestPair(const std::vector<engine::Vector2>& positions);
};

} // namespace Games::Common
