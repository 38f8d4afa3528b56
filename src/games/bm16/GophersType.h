#pragma once

namespace Games::BM16 {

// A demon is to be hit, an angel to be spared.
enum class GophersType { Demon = 0, Angel = 1 };

} // namespace Games::BM16
