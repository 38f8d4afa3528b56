#pragma once

#include <vector>

namespace Games::BM11 {

// One question: distinct cards to remember in show order (also the tap order), and the answer
// buttons' cards: those same cards and distinct extra ones, in an order unrelated to the row's.
class TopicData {
public:
    std::vector<int> topicData;
    std::vector<int> buttonData;
    int allGraphAmount = 0;
    int topicAmount = 0;
    int buttonAmount = 0;

    // Sizes that cannot hold (fewer faces than buttons, fewer buttons than places) are cut down and
    // logged.
    TopicData(int allGraphAmount, int topicAmount, int buttonAmount);
    void CreateTopicData();

    // The button that holds card, or -1.
    [[nodiscard]] int ButtonIndexOf(int card) const;

private:
    static void PutInGuidOrder(std::vector<int>& cards);
};

} // namespace Games::BM11
