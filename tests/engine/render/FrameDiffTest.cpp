/*
 * Changes chosen pixels on a copy of a 10x8 image and checks that the reported area is the
 * tightest rectangle around them.
 */
#include "engine/render/FrameDiff.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::render::FrameDiff;
using engine::render::Image;
using engine::render::IntRect;
using engine::render::Rgba8;

TEST(FrameDiff, TheChangedAreaHoldsEveryChangedPixelAndNoMore) {
    struct Case {
        std::vector<std::pair<int, int>> changed;
        IntRect expected;
    };
    // Right and bottom edges are exclusive: x from 2 to 7 and y from 2 to 5 give {2, 2, 8, 6}.
    const Case cases[] = {
        {{}, {}},
        {{{5, 3}}, {5, 3, 6, 4}},
        {{{0, 0}, {9, 7}}, {0, 0, 10, 8}},
        {{{7, 2}, {2, 5}, {4, 4}}, {2, 2, 8, 6}},
    };
    const Image before(10, 8);
    for (const auto& c : cases) {
        Image after = before;
        for (const auto& [x, y] : c.changed)
            after.Set(x, y, Rgba8{1, 2, 3, 4});
        EXPECT_EQ(FrameDiff::ChangedArea(before, after), c.expected) << c.changed.size();
    }
    // When the sizes differ, the whole second image counts as changed.
    EXPECT_EQ(FrameDiff::ChangedArea(Image(4, 4), before), before.Bounds());
}
