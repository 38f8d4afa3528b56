/*
 * Draws a whole topic in the constructor: first the chain of swaps that carries the gem, then
 * decoys slipped in behind those swaps. All randomness goes through the Draw function, so a
 * scripted one gives a repeatable topic. The order matters, since decoys are placed relative to
 * gem swaps already in the path.
 */
#include "games/bm08/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Format.h"

#include <algorithm>

namespace Games::BM08 {

namespace {

// A draw outside [0, count) (a badly scripted one) is kept inside.
int DrawIndex(const TopicData::Draw& draw, int count) {
    // With 4 chests a draw of 7 becomes 3 and -2 becomes 0. The count must be at least 1, or the
    // clamp has no valid range.
    return std::clamp(draw(0, count), 0, count - 1);
}

// Chest numbers start at 0, so the default b of -1 excludes nothing.
std::vector<int> Without(const std::vector<int>& chests, int a, int b = -1) {
    std::vector<int> left;
    std::copy_if(chests.begin(), chests.end(), std::back_inserter(left),
                 [a, b](int chest) { return chest != a && chest != b; });
    return left;
}

int Pick(const std::vector<int>& chests, const TopicData::Draw& draw) {
    return chests[static_cast<std::size_t>(DrawIndex(draw, static_cast<int>(chests.size())))];
}

} // namespace

TopicData::TopicData(int level, int minChange, int maxChange, int chestAmount)
    : TopicData(level, minChange, maxChange, chestAmount,
                [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }) {}

TopicData::TopicData(int level, int minChange, int maxChange, int chestAmount, const Draw& draw)
    : level(level) {
    // At least two chests, so a gem swap has somewhere to go.
    for (int i = 0; i < std::max(chestAmount, 2); ++i)
        chestIndex.push_back(i);
    DrawGemSwaps(minChange, maxChange, draw);
    DrawDecoys(maxChange, draw);
    engine::Log::Info(engine::Format::Template("{0} 開始位置 {1} 最後位置 {2}", PathJson(), diamondStartIndex,
                                               diamondEndIndex));
}

int TopicData::GemSwapCount() const {
    return static_cast<int>(std::count_if(treasureChestPath.begin(), treasureChestPath.end(),
                                          [](const ChangePosition& swap) { return swap.isDiamondPosition; }));
}

void TopicData::DrawGemSwaps(int minChange, int maxChange, const Draw& draw) {
    // Every chest can hold the gem first: a start that skipped one would be a bias a player learns.
    diamondStartIndex = Pick(chestIndex, draw);
    int gem = diamondStartIndex;
    // The upper bound is exclusive: 3 and 5 give 3 or 4 swaps. At least one is made.
    const int count = std::max(draw(minChange, maxChange), 1);
    for (int i = 0; i < count; ++i) {
        // Leaving out the gem's present chest makes each of these swaps really move it.
        const int target = Pick(Without(chestIndex, gem), draw);
        treasureChestPath.push_back({true, gem, target});
        gem = target;
    }
    diamondEndIndex = gem;
}

void TopicData::DrawDecoys(int maxChange, const Draw& draw) {
    // The path holds nothing but gem swaps at this point, so its size is their count.
    const int gemSwaps = static_cast<int>(treasureChestPath.size());
    const int decoys = draw(gemSwaps, maxChange - gemSwaps);
    for (int d = 0; d < decoys; ++d) {
        // Collected anew for each decoy, because an insertion shifts the places behind it.
        std::vector<std::size_t> gemSwapPlaces;
        for (std::size_t i = 0; i < treasureChestPath.size(); ++i)
            if (treasureChestPath[i].isDiamondPosition) gemSwapPlaces.push_back(i);
        const std::size_t place =
            gemSwapPlaces[static_cast<std::size_t>(DrawIndex(draw, static_cast<int>(gemSwapPlaces.size())))];
        // A decoy goes right behind this swap, when the gem lies in secondPos. After a gem swap 0
        // to 2 it may trade 1 and 3, but not 2, so diamondEndIndex stays true.
        const int gem = treasureChestPath[place].secondPos;
        const int a = Pick(Without(chestIndex, gem), draw);
        const int b = Pick(Without(chestIndex, gem, a), draw);
        treasureChestPath.insert(treasureChestPath.begin() + static_cast<std::ptrdiff_t>(place) + 1,
                                 {false, a, b});
    }
}

std::string TopicData::PathJson() const {
    std::string json = "[";
    for (std::size_t i = 0; i < treasureChestPath.size(); ++i) {
        const auto& swap = treasureChestPath[i];
        if (i) json += ",";
        json += std::string("{\"isDiamondPosition\":") + (swap.isDiamondPosition ? "true" : "false") +
                ",\"firstPos\":" + std::to_string(swap.firstPos) +
                ",\"secondPos\":" + std::to_string(swap.secondPos) + "}";
    }
    return json + "]";
}

} // namespace Games::BM08
