/*
 * Deals one question by drawing distinct card numbers from a pool, first for the row and then
 * extra ones for the buttons, and shuffling the two lists separately. The constructor limits the
 * counts before CreateTopicData draws, so the pool cannot run out during that deal.
 */
#include "games/bm11/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Games::BM11 {

TopicData::TopicData(int allGraphAmount, int topicAmount, int buttonAmount)
    : allGraphAmount(std::max(0, allGraphAmount)), topicAmount(std::max(0, topicAmount)),
      buttonAmount(std::max(0, buttonAmount)) {
    if (this->buttonAmount > this->allGraphAmount || this->topicAmount > this->buttonAmount) {
        engine::Log::Error("牌的數量不足：牌面 " + std::to_string(allGraphAmount) + "，按鈕 " +
                           std::to_string(buttonAmount) + "，題目 " + std::to_string(topicAmount));
        // Buttons are cut before places, because the places are limited by the new button count: 3
        // faces, 6 buttons and 4 places become 3 buttons and 3 places.
        this->buttonAmount = std::min(this->buttonAmount, this->allGraphAmount);
        this->topicAmount = std::min(this->topicAmount, this->buttonAmount);
    }
    CreateTopicData();
}

void TopicData::CreateTopicData() {
    std::vector<int> pool(static_cast<std::size_t>(allGraphAmount));
    std::iota(pool.begin(), pool.end(), 0);
    auto drawFromPool = [&pool] {
        const auto index = engine::Random::Range(0, static_cast<int>(pool.size()));
        const int card = pool[static_cast<std::size_t>(index)];
        // Removing the drawn card is what keeps all cards of a question distinct.
        pool.erase(pool.begin() + index);
        return card;
    };
    topicData.clear();
    for (int i = 0; i < topicAmount; ++i)
        topicData.push_back(drawFromPool());
    // Copying the row first guarantees that each of its cards has a button.
    buttonData = topicData;
    for (int i = topicAmount; i < buttonAmount; ++i)
        buttonData.push_back(drawFromPool());
    PutInGuidOrder(topicData);
    PutInGuidOrder(buttonData);
}

int TopicData::ButtonIndexOf(int card) const {
    const auto found = std::find(buttonData.begin(), buttonData.end(), card);
    return found == buttonData.end() ? -1 : static_cast<int>(found - buttonData.begin());
}

// Sorts by a random key per card: cards 3, 8, 1 with keys 50, 10, 30 become 8, 1, 3. Equal keys
// keep their earlier order.
void TopicData::PutInGuidOrder(std::vector<int>& cards) {
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(cards.size());
    for (int card : cards)
        keyed.emplace_back(engine::Random::GuidHashKey(), card);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = keyed[i].second;
}

} // namespace Games::BM11
