#pragma once

#include "games/bm01/JuicePosition.h"

#include <array>
#include <functional>

namespace Games::BM01 {

// The columns of the four falling drops, top row first; the bottom row's drop is the target.
class JuiceRows {
public:
    static constexpr int kRowCount = 4;
    using Columns = std::array<int, kRowCount>;
    // A whole number in [min, maxExclusive).
    using Draw = std::function<int(int min, int maxExclusive)>;

    [[nodiscard]] static Draw FromEngineRandom();

    // Draws the columns of rows 1 to 4, in that order.
    void Initialize(const Draw& draw);
    // Every drop falls one row and a new one is drawn at the top; returns the columns before the fall.
    Columns Drop(const Draw& draw);

    [[nodiscard]] const Columns& columns() const { return columns_; }
    [[nodiscard]] int column(int row) const { return columns_.at(static_cast<std::size_t>(row)); }
    [[nodiscard]] JuicePosition target() const { return ToJuicePosition(columns_.back()); }

private:
    static int DrawColumn(const Draw& draw) { return draw(0, kJuicePositionCount); }

    Columns columns_{};
};

} // namespace Games::BM01
