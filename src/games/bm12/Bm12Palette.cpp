/*
 * Builds the game's pictures from fixed colours and shapes. The two medicines of a position differ
 * in shape but share one hue, so the hue alone tells which position a medicine belongs to.
 */
#include "games/bm12/Bm12Palette.h"

#include <array>

namespace Games::BM12 {

using engine::ui::Color;
using Shape = engine::ui::Image::Shape;

namespace {

// One hue per position; a round pill and a capsule of it.
constexpr std::array<Color, 5> kHues{{{0.90f, 0.22f, 0.20f, 1},
                                      {0.98f, 0.60f, 0.10f, 1},
                                      {0.20f, 0.70f, 0.30f, 1},
                                      {0.20f, 0.50f, 0.95f, 1},
                                      {0.72f, 0.38f, 0.90f, 1}}};

} // namespace

// A position outside 0 to 4 gives an empty list; position 2 gives a green ellipse and a green
// rectangle.
std::vector<Common::Picture> Bm12Palette::MedicinesAt(int position) {
    if (position < 0 || position >= static_cast<int>(kHues.size())) return {};
    const Color hue = kHues[static_cast<std::size_t>(position)];
    return {{"", hue, Shape::Ellipse, 0}, {"", hue, Shape::Rectangle, 60}};
}

Common::Picture Bm12Palette::Bowl() {
    return {"", {0.62f, 0.40f, 0.24f, 1}, Shape::Rectangle, 110};
}

Common::Picture Bm12Palette::BowlRim() {
    return {"", {0.86f, 0.72f, 0.52f, 1}, Shape::Ellipse, 0};
}

} // namespace Games::BM12
