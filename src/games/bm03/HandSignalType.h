#pragma once

#include <string>

namespace Games::BM03 {

enum class HandSignalType { Paper = 0, Scissor = 1, Stone = 2 };

// None is the tie; it is never drawn as a hand's colour.
enum class HandSignalColorType { LightBlue = 0, Green = 1, Orange = 2, Yellow = 3, None = 4 };

inline constexpr int kHandSignalTypeCount = 3;
inline constexpr int kHandColorCount = 4;

[[nodiscard]] std::string HandSignalColorName(HandSignalColorType color);
// The button (or hint) index of an answer: the colour's value, the tie button last.
[[nodiscard]] inline int AnswerIndex(HandSignalColorType color) {
    return static_cast<int>(color);
}

} // namespace Games::BM03
