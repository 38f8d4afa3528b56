#pragma once

#include <functional>
#include <vector>

namespace Games::BM10 {

// One topic: a grid of the level's size and the cells that hold blocks, in a random order.
class TopicData {
public:
    // The sort key of each cell in the shuffle; tests script it.
    using SortKey = std::function<int()>;

    static constexpr int kLevelCount = 9;

    int level = 1;
    int totalGridAmount = 0;
    int answerAmount = 0;
    std::vector<int> answerGridIndexData;
    int columnCount = 2;
    std::vector<int> levelsAnswerColumnCounts{2, 3, 3, 4, 4, 5, 5, 6, 7};

    // Draws the topic with GUID-hash keys.
    explicit TopicData(int level);
    TopicData(int level, const SortKey& sortKey);

    // The level whose row is used: levels outside the table take its nearest end.
    [[nodiscard]] static int TableLevel(int level);
    [[nodiscard]] int rowCount() const { return (totalGridAmount + columnCount - 1) / columnCount; }
    [[nodiscard]] bool IsBlock(int cell) const;

private:
    void CreateData();
    void GetRandomLevelAnswerGridIndex(const SortKey& sortKey);
};

} // namespace Games::BM10
