#pragma once

namespace Games::BM01 {

// The three bottles, left to right; also the column of a drop.
enum class JuicePosition { Left = 0, Middle = 1, Right = 2 };

inline constexpr int kJuicePositionCount = 3;

// Any value other than Middle and Right is read as Left, so a stray column still names a bottle.
[[nodiscard]] constexpr JuicePosition ToJuicePosition(int value) {
    if (value == static_cast<int>(JuicePosition::Middle)) return JuicePosition::Middle;
    if (value == static_cast<int>(JuicePosition::Right)) return JuicePosition::Right;
    return JuicePosition::Left;
}

[[nodiscard]] constexpr int ColumnOf(JuicePosition position) {
    return static_cast<int>(position);
}

} // namespace Games::BM01
