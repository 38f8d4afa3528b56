/*
 * Draws one wave of gophers when a TopicData is constructed with a level and the gophers already
 * out. The level picks a row in the tables, the row limits how many may join, and shuffled free
 * holes give each new gopher a place of its own. The result is left in topicDataList, which stays
 * empty when there is no room.
 */
#include "games/bm16/TopicData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Games::BM16 {

// Each table has ten rows, with level 1 in row 0. This one caps the gophers out at once, including
// those already up.
const std::vector<int> TopicData::maxAmountList{1, 1, 2, 2, 3, 4, 4, 4, 5, 9};
const std::vector<int> TopicData::angelAmount{0, 0, 0, 0, 0, 0, 1, 1, 2, 3};
const std::vector<float> TopicData::appearTimes{4, 3, 3, 3, 3, 2, 2, 1, 1, 1};
const std::vector<std::pair<int, int>> TopicData::sameTimeAmountList{{1, 1}, {1, 1}, {1, 2}, {1, 2}, {2, 2},
                                                                     {2, 3}, {2, 3}, {3, 4}, {3, 5}, {4, 5}};

TopicData::Draws TopicData::Draws::FromEngineRandom() {
    return {[](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); },
            [] { return engine::Random::GuidHashKey(); }};
}

TopicData::TopicData(int level, std::vector<HoleData> currentHoleDataList, const Draws& draws)
    : level(level), currentHoleDataList(std::move(currentHoleDataList)) {
    // CreateData reads the members, as the list parameter has been moved from by now.
    CreateData(draws);
}

std::size_t TopicData::TableIndex(int level) {
    return static_cast<std::size_t>(std::clamp(level, 1, kTopLevel) - 1);
}

void TopicData::CreateData(const Draws& draws) {
    const std::size_t row = TableIndex(level);
    const int out = static_cast<int>(currentHoleDataList.size());
    // At level 9 the cap is 5 and the range is 3 to 5. With none out the draw gives 3 or 4; with
    // two out the room is 3, so it gives 3; with three out the room of 2 is below the minimum and
    // no gopher comes.
    const int room = maxAmountList[row] - out;
    const auto [lo, hi] = sameTimeAmountList[row];
    // Upper bounds are excluded; the draw gives lo when the bounds meet.
    const int n = lo > room ? 0 : draws.range(lo, std::min(room, hi));
    const int angelsOut = static_cast<int>(
        std::count_if(currentHoleDataList.begin(), currentHoleDataList.end(),
                      [](const HoleData& h) { return h.gophersType == GophersType::Angel; }));
    const int angelBound = std::min(n, angelAmount[row] - angelsOut);
    const int k = angelBound <= 0 ? 0 : draws.range(0, angelBound);
    const auto freeHoles = FreeHolesInGuidOrder(draws);
    const int made = std::min(n - k, static_cast<int>(freeHoles.size()));
    for (int i = 0; i < made; ++i)
        topicDataList.push_back({appearTimes[row], freeHoles[static_cast<std::size_t>(i)],
                                 i < k ? GophersType::Angel : GophersType::Demon});
}

std::vector<int> TopicData::FreeHolesInGuidOrder(const Draws& draws) const {
    std::vector<std::pair<int, int>> keyed;
    for (int hole = 0; hole < kHoleCount; ++hole) {
        const bool taken = std::any_of(currentHoleDataList.begin(), currentHoleDataList.end(),
                                       [hole](const HoleData& h) { return h.hillPosition == hole; });
        if (!taken) keyed.emplace_back(draws.guidHash(), hole);
    }
    // Equal hashes keep ascending hole order, so scripted draws give a repeatable result.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> holes;
    for (const auto& entry : keyed)
        holes.push_back(entry.second);
    return holes;
}

} // namespace Games::BM16
