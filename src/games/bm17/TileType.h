#pragma once

namespace Games::BM17 {

// A pair tile has one partner on the board; a confuse tile has none.
enum class TileType { Pair = 0, Confuse = 1 };

} // namespace Games::BM17
