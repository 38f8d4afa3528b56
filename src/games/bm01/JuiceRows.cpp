/*
 * Shifts the drop columns down one row per fall, taking its random numbers from the function the
 * caller passes in.
 */
#include "games/bm01/JuiceRows.h"

#include "engine/core/Random.h"

namespace Games::BM01 {

JuiceRows::Draw JuiceRows::FromEngineRandom() {
    return [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
}

void JuiceRows::Initialize(const Draw& draw) {
    for (auto& column : columns_)
        column = DrawColumn(draw);
}

JuiceRows::Columns JuiceRows::Drop(const Draw& draw) {
    const Columns before = columns_;
    // Runs from the bottom up, so each row is copied before it is overwritten.
    for (std::size_t row = columns_.size() - 1; row > 0; --row)
        columns_[row] = columns_[row - 1];
    columns_[0] = DrawColumn(draw);
    return before;
}

} // namespace Games::BM01
