/*
 * Draws one topic as it is constructed: CreateData takes the grid size, block count and columns
 * from the level's row, then the shuffle picks the block cells. That order matters, because the
 * shuffle reads the two amounts. The level member keeps the value given, even outside 1 to 9; only
 * the row lookup is clamped.
 */
#include "games/bm10/TopicData.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Games::BM10 {

namespace {

struct LevelRow {
    int cells, blocks;
};
constexpr std::array<LevelRow, TopicData::kLevelCount> kRows{
    {{4, 1}, {6, 2}, {9, 3}, {12, 4}, {16, 6}, {20, 8}, {25, 10}, {30, 12}, {42, 14}}};

} // namespace

TopicData::TopicData(int level) : TopicData(level, [] { return engine::Random::GuidHashKey(); }) {}

TopicData::TopicData(int level, const SortKey& sortKey) : level(level) {
    CreateData();
    GetRandomLevelAnswerGridIndex(sortKey);
}

int TopicData::TableLevel(int level) {
    return std::clamp(level, 1, kLevelCount);
}

bool TopicData::IsBlock(int cell) const {
    return std::find(answerGridIndexData.begin(), answerGridIndexData.end(), cell) !=
           answerGridIndexData.end();
}

void TopicData::CreateData() {
    const int row = TableLevel(level) - 1;
    totalGridAmount = kRows[static_cast<std::size_t>(row)].cells;
    answerAmount = kRows[static_cast<std::size_t>(row)].blocks;
    columnCount = levelsAnswerColumnCounts[static_cast<std::size_t>(row)];
}

// Sorts the cells by key and takes the first answerAmount, so no cell comes twice. Keys 5, 1, 3,
// 1, 9, 7 at level 2 pick cells 1 and 3. Each row of kRows needs blocks <= cells.
void TopicData::GetRandomLevelAnswerGridIndex(const SortKey& sortKey) {
    std::vector<std::pair<int, int>> keyed;
    for (int cell = 0; cell < totalGridAmount; ++cell)
        keyed.emplace_back(sortKey(), cell);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < answerAmount; ++i)
        answerGridIndexData.push_back(keyed[static_cast<std::size_t>(i)].second);
}

} // namespace Games::BM10
