#pragma once

#include "games/bm18/FruitBoardData.h"

#include <cstddef>
#include <vector>

namespace Games::BM18 {

// One question: the fruit kinds, the boards and the fruit shown on the most of them.
class TopicData {
public:
    static constexpr int kTopLevel = 10;
    static constexpr int kLayerCount = 3;
    static const std::vector<int> levelBoardAmounts;
    static const std::vector<int> levelMovementAmount;

    int level = 1;
    FruitType answerFruitType = FruitType::Apple;
    std::vector<FruitType> topicFruitTypes;
    std::vector<FruitBoardData> topicFruitDatas;
    float minSpeed = 0;
    float maxSpeed = 0;

    TopicData(int level, float minSpeed, float maxSpeed);

    void CreateTopicData();
    // The first kinds of the six in GUID order: 3 at levels 3-4, 4 at 5-7, 5 at 8-9, 6 at 10, else 2.
    [[nodiscard]] std::vector<FruitType> GetRandomFruitTypes() const;
    [[nodiscard]] static int KindsAt(int level);
    // Boards of the answer fruit among n boards of k kinds.
    [[nodiscard]] static int AnswerBoards(int n, int k);
    [[nodiscard]] static std::size_t TableIndex(int level);
    [[nodiscard]] int CountOf(FruitType fruit) const;
};

} // namespace Games::BM18
