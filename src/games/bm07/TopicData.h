#pragma once

#include "games/bm07/CloudData.h"

#include "engine/ui/Rect.h"

#include <vector>

namespace Games::BM07 {

// One topic: `level` clouds in order of appearance. The rule manager removes the first entry at each
// right tap, so the first entry is always the cloud to tap next.
class TopicData {
public:
    // The least distance between two clouds of a topic.
    static constexpr float kPanding = 117.5f;

    int level = 1;
    std::vector<CloudData> cloudDatas;
    // Where no cloud may go (bar, tower, instruction), in the sky's local space.
    std::vector<engine::Rect> limitRanges;
    float panding = kPanding;

    TopicData(int level, std::vector<engine::Rect> limitRanges, float panding = kPanding);

    // Scatters the clouds inside area, at least panding apart and outside the limit ranges.
    void CreateData(const engine::Rect& area);
};

} // namespace Games::BM07
