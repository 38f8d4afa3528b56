/*
 * Fills the rows from the bottom up so that neighbours differ: SetUp(2) gives {1, 0, 2}, and Fall
 * then gives {0, 1, 0}.
 */
#include "games/bm01/Bm01DemoRows.h"

namespace Games::BM01 {

void Bm01DemoRows::SetUp(int thirdRowColumn) {
    columns_[2] = thirdRowColumn;
    columns_[1] = LowestColumnOtherThan(columns_[2]);
    columns_[0] = LowestColumnOtherThan(columns_[1]);
}

Bm01DemoRows::Columns Bm01DemoRows::Fall() {
    const Columns before = columns_;
    // Bottom row first, so each column is read before it is overwritten.
    columns_[2] = columns_[1];
    columns_[1] = columns_[0];
    columns_[0] = LowestColumnOtherThan(columns_[1]);
    return before;
}

} // namespace Games::BM01
