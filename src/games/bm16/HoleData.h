#pragma once

#include "games/bm16/GophersType.h"

namespace Games::BM16 {

// One gopher: its hole, its kind and how long it stays up, in seconds of game time.
struct HoleData {
    float appearTime = 0;
    int hillPosition = 0;
    GophersType gophersType = GophersType::Demon;

    bool operator==(const HoleData&) const = default;
};

} // namespace Games::BM16
