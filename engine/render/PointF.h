/*
 * A pair of float coordinates, compared exactly, member by member.
 */
#pragma once

namespace engine::render {

struct PointF {
    float x = 0, y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

} // namespace engine::render
