#pragma once

namespace Games::BM18 {

// The six fruits; the value is also the index of the fruit's answer button, fault mark and look.
enum class FruitType { Apple = 0, Lemon = 1, Peach = 2, Watermelon = 3, Pumpkin = 4, Pawpaw = 5 };

inline constexpr int kFruitTypeCount = 6;

// The fruit's name in the game's string table.
[[nodiscard]] const char* FruitNameEntry(FruitType fruit);

} // namespace Games::BM18
