#pragma once

#include "games/bm16/HoleData.h"

#include <functional>
#include <utility>
#include <vector>

namespace Games::BM16 {

// The per-level tables and the draw of one wave of gophers into the holes left free.
class TopicData {
public:
    static constexpr int kHoleCount = 12;
    static constexpr int kTopLevel = 10;

    // The whole-number draw in [min, maxExclusive) and the GUID hash that orders the free holes;
    // tests script them.
    struct Draws {
        std::function<int(int min, int maxExclusive)> range;
        std::function<int()> guidHash;
        [[nodiscard]] static Draws FromEngineRandom();
    };

    static const std::vector<int> maxAmountList;
    static const std::vector<int> angelAmount;
    static const std::vector<float> appearTimes;
    static const std::vector<std::pair<int, int>> sameTimeAmountList;

    int level = 1;
    std::vector<HoleData> currentHoleDataList;
    std::vector<HoleData> topicDataList;

    // Tables only.
    TopicData() = default;
    // Draws a wave at level beside the gophers already out.
    TopicData(int level, std::vector<HoleData> currentHoleDataList,
              const Draws& draws = Draws::FromEngineRandom());

    // The row of a level in the tables; levels outside 1-10 use the nearest row.
    [[nodiscard]] static std::size_t TableIndex(int level);

private:
    void CreateData(const Draws& draws);
    [[nodiscard]] std::vector<int> FreeHolesInGuidOrder(const Draws& draws) const;
};

} // namespace Games::BM16
