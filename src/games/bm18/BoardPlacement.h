#pragma once

#include "games/bm18/FruitBoardData.h"

#include "engine/ui/Rect.h"

#include <vector>

namespace Games::BM18 {

// Places a question's boards so that none covers another, whatever their layers: two resting boards
// lie at least a board's diagonal apart, and no board rests in the lane a sliding board sweeps.
// Sliding boards go first, one at a time, each out of the lanes of those before it.
class BoardPlacement {
public:
    // A whole question laid out afresh at most this many times before the best try is kept.
    static constexpr int kAttempts = 5;

    struct Sizes {
        // The side of the largest (front) board, in canvas units.
        float boardSize = 0;
        // How far a sliding board goes each way.
        float moveOffset = 0;
    };

    // Writes initialPosition of every board; area holds the centres' room, y up. False when the draws
    // ran out and the best layout found was kept.
    static bool Place(std::vector<FruitBoardData>& boards, const engine::Rect& area, Sizes sizes);
    // The spacing rule over a placed question, for checks.
    [[nodiscard]] static bool KeepsSpacing(const std::vector<FruitBoardData>& boards, Sizes sizes);
    // The room a sliding board at position needs free of another board's centre; wider when that
    // board slides too.
    [[nodiscard]] static engine::Rect LaneOf(engine::Vector3 position, Sizes sizes, bool otherSlides);
};

} // namespace Games::BM18
