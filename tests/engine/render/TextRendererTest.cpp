#include "engine/render/TextRenderer.h"

#include "RenderTestHelpers.h"
#include "engine/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

using namespace engine::render;

TEST(TextRenderer, MissingFontIsLoggedOnceAndTextDrawnAsBoxes) {
    support::LogCapture log;
    TextRenderer text("/nonexistent/font.ttc");
    EXPECT_FALSE(text.HasFont());
    SpriteBook sprites;
    SoftwareCanvas canvas(text, sprites);
    DrawList list;
    // The canvas is half the logical size, so the text of size 100 is drawn about 50 pixels high,
    // inside the area scanned below.
    list.Add(DrawText{{0, 0, 2048, 400}, "字 ab", 100, {1, 1, 1, 1}, TextAlign::UpperLeft});
    Image first = canvas.Render(list, 1024, 768);
    Image second = canvas.Render(list, 1024, 768);
    EXPECT_EQ(render_test::CountErrors(log, "/nonexistent/font.ttc"), 1u);
    EXPECT_EQ(log.errors().size(), 1u);
    // Three boxes: the wide one, then two narrow ones after a space.
    int boxes = 0;
    bool inBox = false;
    for (int x = 0; x < 400; ++x) {
        bool ink = false;
        for (int y = 0; y < 100; ++y)
            ink = ink || first.At(x, y).r > 128;
        // A box is counted at its left edge, where a column with ink follows one without.
        if (ink && !inBox) ++boxes;
        inBox = ink;
    }
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(first.bytes(), second.bytes());
}

TEST(TextRenderer, MeasuresWiderForLargerAndLongerText) {
    TextRenderer text;
    ASSERT_TRUE(text.HasFont());
    int small = text.Measure("記憶", 20, false);
    EXPECT_GT(small, 30);
    // Twice the size need only give more than one and a half times the width, which leaves room
    // for rounding.
    EXPECT_GT(text.Measure("記憶", 40, false), small * 3 / 2);
    EXPECT_GT(text.Measure("記憶力", 20, false), small);
    EXPECT_EQ(text.Measure("", 20, false), 0);
    const GlyphMask& mask = text.RenderLine("記憶", 20, true);
    EXPECT_GE(mask.width, small);
    EXPECT_GT(mask.height, 15);
}
