#pragma once

#include "games/bm07/TopicData.h"

#include "engine/ui/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Games::BM07 {

// Where a topic's clouds may go in a sky: the sky less half a cloud at its edges, outside the limit
// rectangles grown by half a cloud, so no cloud leaves the sky or covers a limit area. Positions are
// in the sky's local space (centre origin, y up), where the clouds are placed.
struct CloudPlacement {
    engine::RectTransform* sky = nullptr;
    engine::Vector2 cloudSize{240, 160};
    // Centre to centre; clouds of this size never touch.
    float spacing = TopicData::kPanding;

    [[nodiscard]] engine::Rect Area() const;
    [[nodiscard]] std::vector<engine::Rect>
    NoGoAreas(const std::vector<engine::RectTransform*>& limitRanges) const;
    // A placed topic of `level` clouds.
    [[nodiscard]] TopicData MakeTopic(int level,
                                      const std::vector<engine::RectTransform*>& limitRanges) const;
};

} // namespace Games::BM07
