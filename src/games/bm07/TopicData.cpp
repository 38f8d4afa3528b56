/*
 * Holds one topic's placement rules and fills its cloud list from scattered positions.
 */
#include "games/bm07/TopicData.h"

#include "framework/games/ScatterPlacement.h"

#include <algorithm>
#include <utility>

namespace Games::BM07 {

// A smaller panding is raised to kPanding: 100 becomes 117.5.
TopicData::TopicData(int level, std::vector<engine::Rect> limitRanges, float panding)
    : level(level), limitRanges(std::move(limitRanges)), panding(std::max(panding, kPanding)) {}

void TopicData::CreateData(const engine::Rect& area) {
    cloudDatas.clear();
    // The list follows the positions returned, not level itself.
    const auto placed = Common::ScatterPlacement::Place({level, panding, {area}, limitRanges});
    for (std::size_t i = 0; i < placed.positions.size(); ++i)
        cloudDatas.push_back({static_cast<int>(i), placed.positions[i]});
}

} // namespace Games::BM07
