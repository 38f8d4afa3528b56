/*
 * Supplies the fixed looks of the objects, the scale parts and the result marks. An object is
 * known by its place in the list, so the order carries meaning.
 */
#include "games/bm04/Bm04Pictures.h"

namespace Games::BM04 {

using Shape = engine::ui::Image::Shape;

std::vector<Common::Picture> Bm04Pictures::Objects() {
    return {
        {"", {0.84f, 0.16f, 0.16f, 1}, Shape::Ellipse, 0},    // red ball
        {"", {0.11f, 0.31f, 0.85f, 1}, Shape::Rectangle, 0},  // blue box
        {"ui_triangle", {0.08f, 0.55f, 0.24f, 1}},            // green cone
        {"icon_star", {1, 1, 1, 1}},                          // yellow star
        {"", {0.55f, 0.20f, 0.80f, 1}, Shape::Rectangle, 36}, // purple block
    };
}

std::vector<Common::Picture> Bm04Pictures::Libras() {
    // MakeLibra reads both entries by index, 0 for the beam and 1 for the upright, so neither may
    // be dropped or swapped.
    return {{"", {0.93f, 0.74f, 0.30f, 1}, Shape::Rectangle, 10}, {"ui_triangle", {0.72f, 0.74f, 0.78f, 1}}};
}

Common::Picture Bm04Pictures::Correct() {
    return {"game_correct", {1, 1, 1, 1}};
}

Common::Picture Bm04Pictures::Fault() {
    return {"game_fault", {1, 1, 1, 1}};
}

} // namespace Games::BM04
