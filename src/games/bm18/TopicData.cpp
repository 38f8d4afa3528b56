/*
 * Makes up a question as soon as it is constructed. The level sets the numbers of boards, kinds
 * and sliding boards; the answer is drawn from the chosen kinds and gets more boards than any
 * other. Positions stay unset here, and the speeds are only stored.
 */
#include "games/bm18/TopicData.h"

#include "framework/games/GuidOrder.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Games::BM18 {

// Both tables need one entry per level up to kTopLevel, level 1 first.
const std::vector<int> TopicData::levelBoardAmounts{5, 6, 8, 10, 12, 15, 17, 19, 20, 20};
const std::vector<int> TopicData::levelMovementAmount{0, 0, 0, 0, 1, 2, 3, 4, 5, 6};

TopicData::TopicData(int level, float minSpeed, float maxSpeed)
    : level(level), minSpeed(minSpeed), maxSpeed(maxSpeed) {
    CreateTopicData();
}

// Levels outside the tables use the nearest end: 0 gives index 0 and 12 gives index 9.
std::size_t TopicData::TableIndex(int level) {
    return static_cast<std::size_t>(std::clamp(level, 1, kTopLevel) - 1);
}

int TopicData::KindsAt(int level) {
    if (level >= 3 && level <= 4) return 3;
    if (level >= 5 && level <= 7) return 4;
    if (level >= 8 && level <= 9) return 5;
    if (level == 10) return 6;
    return 2;
}

// Gives the answer a clear lead. With 5 boards of 2 kinds it gets 2 + 0 + 1 = 3 against 2; with 20
// boards of 6 kinds, 3 + 1 + 5 = 9, and the other five share 11, at most 3 each.
int TopicData::AnswerBoards(int n, int k) {
    return n / k + (k >= 3 ? 1 : 0) + k - 1;
}

std::vector<FruitType> TopicData::GetRandomFruitTypes() const {
    std::vector<FruitType> kinds;
    for (int fruit = 0; fruit < kFruitTypeCount; ++fruit)
        kinds.push_back(static_cast<FruitType>(fruit));
    Common::PutInGuidOrder(kinds);
    kinds.resize(static_cast<std::size_t>(KindsAt(level)));
    return kinds;
}

void TopicData::CreateTopicData() {
    const int n = levelBoardAmounts[TableIndex(level)];
    topicFruitTypes = GetRandomFruitTypes();
    const int k = static_cast<int>(topicFruitTypes.size());
    answerFruitType = topicFruitTypes[static_cast<std::size_t>(engine::Random::Range(0, k))];
    const int answers = AnswerBoards(n, k);
    std::vector<FruitType> others;
    for (auto fruit : topicFruitTypes)
        if (fruit != answerFruitType) others.push_back(fruit);

    topicFruitDatas.clear();
    for (int i = 0; i < answers; ++i)
        topicFruitDatas.push_back({answerFruitType, engine::Random::Range(0, kLayerCount), false, {}});
    const int sliding = levelMovementAmount[TableIndex(level)];
    // The other kinds take turns, which keeps their counts within one of each other. Only these
    // boards slide, the first ones dealt: at level 10, 6 of the 11. KindsAt gives at least 2, so
    // others is not empty.
    for (int i = 0; answers + i < n; ++i)
        topicFruitDatas.push_back({others[static_cast<std::size_t>(i) % others.size()],
                                   engine::Random::Range(0, kLayerCount),
                                   i < sliding,
                                   {}});
}

int TopicData::CountOf(FruitType fruit) const {
    return static_cast<int>(
        std::count_if(topicFruitDatas.begin(), topicFruitDatas.end(),
                      [fruit](const FruitBoardData& board) { return board.fruitType == fruit; }));
}

} // namespace Games::BM18
