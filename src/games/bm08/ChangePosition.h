#pragma once

namespace Games::BM08 {

// One swap of two chests. For a gem swap firstPos holds the gem before it and secondPos after it.
struct ChangePosition {
    bool isDiamondPosition = false;
    int firstPos = 0;
    int secondPos = 0;

    bool operator==(const ChangePosition&) const = default;
};

} // namespace Games::BM08
