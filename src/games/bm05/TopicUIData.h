#pragma once

#include "games/bm05/ColorType.h"

#include <string>

namespace Games::BM05 {

// One shown word: its ink, its text and, on a button, the pigment it is painted on.
struct TopicUIData {
    ColorType backColor = ColorType::紅;
    ColorType wordColor = ColorType::紅;
    std::string word;

    TopicUIData() = default;
    TopicUIData(ColorType backColor, ColorType wordColor, std::string word)
        : backColor(backColor), wordColor(wordColor), word(std::move(word)) {}

    // The record as the developer log shows it.
    [[nodiscard]] std::string ToJson() const;
    bool operator==(const TopicUIData&) const = default;
};

} // namespace Games::BM05
