#pragma once

#include <array>
#include <string>

namespace Games::BM12 {

// The five bowls, left to right.
enum class BowlPosition { First = 0, Second = 1, Third = 2, Forth = 3, Fifth = 4 };

inline constexpr int kBowlCount = 5;

inline constexpr std::array<BowlPosition, kBowlCount> kAllBowlPositions{
    BowlPosition::First, BowlPosition::Second, BowlPosition::Third, BowlPosition::Forth, BowlPosition::Fifth};

// "First" … "Fifth", as the developer log names them.
[[nodiscard]] std::string BowlPositionName(BowlPosition position);
[[nodiscard]] inline int BowlIndex(BowlPosition position) {
    return static_cast<int>(position);
}

} // namespace Games::BM12
