#pragma once

#include <array>
#include <string>

namespace Games::BM05 {

// The seven colours of the game; a value's name is the word shown on screen.
enum class ColorType { 紅 = 0, 橙 = 1, 黃 = 2, 綠 = 3, 藍 = 4, 白 = 5, 黑 = 6 };

inline constexpr int kColorTypeCount = 7;

inline constexpr std::array<ColorType, kColorTypeCount> kAllColorTypes{
    ColorType::紅, ColorType::橙, ColorType::黃, ColorType::綠, ColorType::藍, ColorType::白, ColorType::黑};

// "紅" … "黑"; words are compared as these texts.
[[nodiscard]] std::string ColorTypeName(ColorType type);
[[nodiscard]] inline int ColorIndex(ColorType type) {
    return static_cast<int>(type);
}

} // namespace Games::BM05
