/*
 * Draws one topic at random: a tilt for the scales, then n + 1 pictured objects for n scales, with
 * the last object kept as the answer. The constructor needs this order, because the tilt decides
 * how the weights are numbered. Chance comes in through the range function alone, so a scripted
 * one makes a topic repeatable.
 */
#include "games/bm04/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <numeric>
#include <string>

namespace Games::BM04 {

TopicData::Range TopicData::EngineRange() {
    return [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
}

TopicData::TopicData(int level, int amount) : TopicData(level, amount, EngineRange()) {}

TopicData::TopicData(int level, int amount, const Range& range) : Level(level), spriteAmount(amount) {
    LibraDirection = GetRandomLibraDirection(range);
    topicSpriteData = GetRandomTopicSpriteData(LibraDirection.front(), range);
    AnswerData = topicSpriteData.back();
}

int TopicData::LibraAmountFor(int level) {
    if (level < 4) return 1;
    if (level <= 7) return 2;
    return 3;
}

std::vector<int> TopicData::GetRandomLibraDirection(const Range& range) const {
    // One draw, 0 or 1, fills the whole list, so the scales of a topic share one tilt.
    return std::vector<int>(static_cast<std::size_t>(libraAmount()), range(0, 2));
}

std::vector<TopicSpriteData> TopicData::GetRandomTopicSpriteData(int libraDirection,
                                                                 const Range& range) const {
    const int n = libraAmount();
    std::vector<int> free(static_cast<std::size_t>(std::max(spriteAmount, 0)));
    std::iota(free.begin(), free.end(), 0);
    std::vector<TopicSpriteData> objects;
    for (int k = 0; k <= n; ++k) {
        // Fewer pictures than objects: the pictures repeat rather than the topic failing.
        if (free.empty()) {
            engine::Log::Error("天秤圖片只有 " + std::to_string(spriteAmount) + " 張，不夠 " +
                               std::to_string(n + 1) + " 個物件");
            // At least one index goes back in, since range(0, 0) would have nothing to draw.
            free.resize(static_cast<std::size_t>(std::max(spriteAmount, 1)));
            std::iota(free.begin(), free.end(), 0);
        }
        const auto at = static_cast<std::size_t>(range(0, static_cast<int>(free.size())));
        // With two scales the weights run 0, 1, 2 for direction 0 and 3, 2, 1 otherwise; they stay
        // distinct, which IsRight needs to tell the objects apart.
        const int weight = libraDirection == 0 ? k : n + 1 - k;
        objects.push_back({weight, free[at]});
        // Taking the drawn index out keeps the pictures different until the list runs dry.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        engine::Log::Info("topic " + std::to_string(weight));
    }
    return objects;
}

} // namespace Games::BM04
