#pragma once

namespace Games::BM08 {

// What a chest shows: closed, open with the gem, open and empty.
enum class TreasureChestLook { Default, WithDiamond, Null };

} // namespace Games::BM08
