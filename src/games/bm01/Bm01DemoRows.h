#pragma once

#include <array>

namespace Games::BM01 {

// The three drop rows of the guide's demo, top row first; the bottle under the third row is the target.
// Only the first set-up draws: every later column is the lowest one other than its neighbour's.
class Bm01DemoRows {
public:
    static constexpr int kRowCount = 3;
    using Columns = std::array<int, kRowCount>;

    [[nodiscard]] static int LowestColumnOtherThan(int column) { return column == 0 ? 1 : 0; }

    void SetUp(int thirdRowColumn);
    // The drops fall one row; returns the columns before the fall.
    Columns Fall();

    [[nodiscard]] const Columns& columns() const { return columns_; }
    [[nodiscard]] int target() const { return columns_.back(); }

private:
    Columns columns_{};
};

} // namespace Games::BM01
