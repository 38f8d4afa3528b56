#pragma once

namespace Games::BM04 {

// One object of a topic: its place in the chain of scales and its picture.
struct TopicSpriteData {
    int weight = 0;
    int spriteIndex = 0;

    // The heavier first: negative when this one sorts before other, 0 for equal weights.
    [[nodiscard]] int CompareTo(const TopicSpriteData& other) const {
        if (weight == other.weight) return 0;
        return weight > other.weight ? -1 : 1;
    }
    friend bool operator==(const TopicSpriteData&, const TopicSpriteData&) = default;
};

} // namespace Games::BM04
