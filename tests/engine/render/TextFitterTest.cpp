/*
 * Checks how a text is fitted into a box by wrapping, shrinking and cutting, in that order of
 * preference. A table of boxes and texts goes through one TextFitter, and the result is compared
 * by line count, by whether the size fell and by whether an ellipsis was added. Further checks
 * cover Japanese line breaks and a box too low for one line. The sizes are measured with a real
 * font, so the expected results depend on one being found.
 */
#include "engine/render/TextFitter.h"

#include <gtest/gtest.h>

using namespace engine::render;

namespace {

std::vector<std::string> Lines(const FittedText& fitted) {
    std::vector<std::string> lines;
    for (const auto& line : fitted.lines)
        lines.push_back(line.text);
    return lines;
}

} // namespace

// Wrap at the designed size where the language allows, shrink only when the lines do not fit, then an
// ellipsis; always inside the box.
TEST(TextFitter, WrapsAtItsSizeThenShrinksThenShortens) {
    TextRenderer renderer;
    // Without a font the measured widths would mean nothing, so the test stops here.
    ASSERT_TRUE(renderer.HasFont());
    TextFitter fitter(renderer);
    struct Case {
        const char* name;
        const char* text;
        int width, height, size, minSize;
        bool wrap;
        int expectedLines; // 0: any
        // Whether the size ends below the designed one, and whether text was cut off.
        bool shrinks, shortened;
    };
    // The same text takes different ways by box: "Weekly goal" at width 250 wraps at 48 when the
    // height is 140, but shrinks onto one line when it is 70. The cases that are shortened also
    // shrink, since cutting comes only after the smaller size has failed.
    const Case cases[] = {
        {"fits as given", "Start", 400, 80, 48, 40, true, 1, false, false},
        {"two lines at full size when the box holds them", "Weekly goal", 250, 140, 48, 40, true, 2, false,
         false},
        {"a little too wide for a box of one line shrinks", "Weekly goal", 250, 70, 48, 40, true, 1, true,
         false},
        {"without wrapping a little too wide shrinks", "Weekly goal", 250, 140, 48, 40, false, 1, true,
         false},
        {"too wide even at the minimum wraps at a space", "Weekly training goal", 300, 140, 48, 40, true, 2,
         false, false},
        {"japanese wraps between characters, not inside a katakana word", "毎日のトレーニング目標", 300, 200,
         48, 40, true, 3, false, false},
        {"a word wider than the box is cut with an ellipsis, not split", "Concentration", 200, 140, 48, 40,
         true, 1, true, true},
        {"more lines than the box holds end in an ellipsis", "one two three four five six seven eight", 200,
         60, 48, 40, true, 1, true, true},
        {"no wrapping: one shortened line", "Weekly training goal", 200, 140, 48, 40, false, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText& fitted = fitter.Fit({c.text, c.width, c.height, c.size, c.minSize, false, c.wrap});
        EXPECT_FALSE(fitted.overflows);
        EXPECT_LE(fitted.widestLine(), c.width);
        EXPECT_LE(fitted.blockHeight(), c.height);
        EXPECT_GE(fitted.pixelSize, c.minSize);
        // Compared both ways: a text that should keep its size fails here if it shrinks
        // needlessly.
        EXPECT_EQ(fitted.pixelSize < c.size, c.shrinks);
        EXPECT_EQ(fitted.shortened, c.shortened);
        if (c.expectedLines) {
            EXPECT_EQ(fitted.lines.size(), static_cast<std::size_t>(c.expectedLines));
        }
        // The ellipsis belongs at the end of the last line kept, whatever was dropped after it.
        if (c.shortened) {
            EXPECT_TRUE(fitted.lines.back().text.ends_with(TextFitter::kEllipsis));
        }
    }
    // A katakana word keeps to one line; the long-vowel mark and small kana never begin a line.
    EXPECT_EQ(Lines(fitter.Fit({"毎日のトレーニング目標", 300, 200, 48, 40, false, true})),
              (std::vector<std::string>{"毎日の", "トレーニング", "目標"}));
    // These three characters stand inside or at the end of フィート and インチ, so a line starting with
    // one would mean that a word was split.
    for (const auto& line : Lines(fitter.Fit({"長さはフィートとインチ", 200, 300, 48, 40, false, true})))
        EXPECT_FALSE(line.starts_with("ー") || line.starts_with("ト") || line.starts_with("チ")) << line;
}

// The width is ample, so the height alone decides: 30 cannot hold a line even at the minimum size
// of 40, while 60 can.
TEST(TextFitter, ABoxLowerThanOneLineAtTheMinimumOverflows) {
    TextRenderer renderer;
    TextFitter fitter(renderer);
    EXPECT_TRUE(fitter.Fit({"確認", 400, 30, 48, 40, false, true}).overflows);
    EXPECT_FALSE(fitter.Fit({"確認", 400, 60, 48, 40, false, true}).overflows);
}
