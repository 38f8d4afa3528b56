/*
 * Draws small command lists in software and probes the resulting pixels. Each test fills a
 * DrawList, and the fixture renders it on a new canvas that borrows a text renderer shared by the
 * suite and a sprite book owned by the test. Coordinates in the lists are logical, on a 2048x1536
 * screen, while probes are in image pixels, so at the default size a logical value is halved.
 * Solid shapes are checked at exact pixels; text is judged by the amount, centre and bounds of its
 * ink, because glyph shapes depend on the font.
 */
#include "engine/render/SoftwareCanvas.h"

#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace engine::render;
using render_test::CountDifferent;
using render_test::Near;

namespace {

// Also what the canvas leaves where nothing is drawn, so tests use it to mean untouched.
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Color kRedColor{1, 0, 0, 1};

class SoftwareCanvasTest : public ::testing::Test {
protected:
    // One renderer serves the whole suite, so lines cached by one test are still there in the
    // next.
    static void SetUpTestSuite() { text_ = std::make_unique<TextRenderer>(); }
    static void TearDownTestSuite() { text_.reset(); }

    // 1024x768 renders the logical screen at exactly half size, with no bars.
    Image Render(const DrawList& list, int w = 1024, int h = 768) {
        // The canvas lasts for one call. Whatever carries over between two renders in a test
        // therefore lives in the renderer, the sprite book or beyond, not in the canvas.
        SoftwareCanvas canvas(*text_, sprites_);
        return canvas.Render(list, w, h);
    }

    static std::unique_ptr<TextRenderer> text_;
    SpriteBook sprites_;
};

std::unique_ptr<TextRenderer> SoftwareCanvasTest::text_;

struct Ink {
    int count = 0;
    float cx = 0, cy = 0;
    // Starts inside out, so the first inked pixel sets all four edges through min and max. Without
    // ink it stays that way, so check count before using it.
    IntRect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

// The wide tolerance of 40 leaves out the faintest edge pixels, which would stretch the bounds.
Ink InkOf(const Image& image, Rgba8 background) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!Near(image.At(x, y), background, 40)) {
                ++ink.count;
                ink.cx += static_cast<float>(x);
                ink.cy += static_cast<float>(y);
                // The + 1 makes the right and bottom edges exclusive, so Width and Height come out
                // as pixel counts.
                ink.bounds = {std::min(ink.bounds.x0, x), std::min(ink.bounds.y0, y),
                              std::max(ink.bounds.x1, x + 1), std::max(ink.bounds.y1, y + 1)};
            }
    // Sums become averages here; with no ink the centre stays at 0 instead of dividing by zero.
    if (ink.count > 0) {
        ink.cx /= static_cast<float>(ink.count);
        ink.cy /= static_cast<float>(ink.count);
    }
    return ink;
}

} // namespace

TEST_F(SoftwareCanvasTest, FilledRectCoversExactlyItsPixels) {
    DrawList list;
    list.Add(DrawRect{{200, 100, 400, 300}, kRedColor}); // pixels 100..299 x 50..199
    Image image = Render(list);
    struct Probe {
        int x, y;
        Rgba8 expected;
    };
    // Probes sit on both sides of each edge: column 299 is the last one painted, and column 300 is
    // already outside.
    for (Probe p :
         {Probe{100, 50, kRed}, Probe{299, 199, kRed}, Probe{200, 120, kRed}, Probe{99, 120, kBlack},
          Probe{300, 120, kBlack}, Probe{200, 49, kBlack}, Probe{200, 200, kBlack}})
        EXPECT_EQ(image.At(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(SoftwareCanvasTest, EdgesOffThePixelGridAreBlended) {
    DrawList list;
    list.Add(DrawRect{{201, 100, 400, 300}, kRedColor}); // left edge at pixel 100.5
    Image image = Render(list);
    // Half of this pixel is covered: 0.5 * 255 is about 128 over black, with 2 to spare for
    // rounding.
    EXPECT_NEAR(image.At(100, 120).r, 128, 2);
    EXPECT_EQ(image.At(101, 120), kRed);
}

TEST_F(SoftwareCanvasTest, RadialQuarterFillsOneQuadrant) {
    struct Case {
        int origin;
        bool clockwise;
        int quadrant; // 0 top-right, 1 bottom-right, 2 bottom-left, 3 top-left
    };
    // The origin names the side where the sweep starts: 0 top, 1 right, 2 bottom, 3 left. From the
    // top, a quarter turn clockwise fills the top-right quadrant and the other way the top-left.
    const Case cases[] = {{0, true, 0}, {0, false, 3}, {1, true, 1}, {1, false, 0},
                          {2, true, 2}, {2, false, 1}, {3, true, 3}, {3, false, 2}};
    // Inscribed circle of radius 200 px about (400, 300); probes sit well inside each quadrant.
    const int probes[4][2] = {{470, 230}, {470, 370}, {330, 370}, {330, 230}};
    for (const Case& c : cases) {
        DrawList list;
        list.Add(DrawRadial{{400, 200, 800, 800}, kRedColor, 0.25f, c.origin, c.clockwise});
        Image image = Render(list);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(image.At(probes[q][0], probes[q][1]), q == c.quadrant ? kRed : kBlack)
                << "origin " << c.origin << (c.clockwise ? " cw" : " ccw") << ", quadrant " << q;
        // About 276 pixels from the centre, so beyond the radius of 200 but still within the
        // bounding box.
        EXPECT_EQ(image.At(400 + 195, 300 + 195), kBlack) << "outside the circle";
    }
}

TEST_F(SoftwareCanvasTest, RadialFillAmountsAtTheEnds) {
    for (float amount : {0.0f, 1.0f}) {
        DrawList list;
        list.Add(DrawRadial{{400, 200, 800, 800}, kRedColor, amount});
        Image image = Render(list);
        // One comparison serves both ends: nothing may be painted at 0, and something must be at
        // 1.
        EXPECT_EQ(CountDifferent(image, image.Bounds(), kBlack) > 0, amount > 0) << amount;
        if (amount == 1.0f) {
            EXPECT_EQ(image.At(330, 370), kRed);
        }
    }
}

TEST_F(SoftwareCanvasTest, ClipLimitsDrawingUntilPopped) {
    DrawList list;
    list.Add(PushClip{{200, 200, 400, 400}}); // pixels 100..299
    list.Add(PushClip{{400, 0, 2048, 1536}}); // nested: narrows to 200..299
    list.Add(DrawRect{{0, 0, 2048, 1536}, kRedColor});
    list.Add(PopClip{});
    list.Add(PopClip{});
    list.Add(DrawRect{{1600, 1200, 100, 100}, {1, 1, 1, 1}}); // after the pops: drawn anywhere
    Image image = Render(list);
    EXPECT_EQ(image.At(250, 150), kRed);
    EXPECT_EQ(image.At(150, 150), kBlack);
    // The inner clip alone would allow this row, so black here shows that nested clips intersect
    // rather than replace each other.
    EXPECT_EQ(image.At(250, 99), kBlack);
    EXPECT_EQ(image.At(250, 300), kBlack);
    // The clipped red part is 100 by 200 pixels and the later white square 50 by 50, 22500 in
    // total.
    EXPECT_EQ(CountDifferent(image, image.Bounds(), kBlack), 100 * 200 + 50 * 50);
    EXPECT_EQ(image.At(825, 625), kWhite);
}

TEST_F(SoftwareCanvasTest, LetterboxKeepsTheScreenCentredBetweenBars) {
    struct Case {
        int w, h;
        IntRect screen;
    };
    // The smaller of the two scales wins. At 1200x600 the height decides: 600 / 1536 gives a
    // screen 800 pixels wide, leaving bars of 200 on the left and right.
    const Case cases[] = {
        {1200, 600, {200, 0, 1000, 600}}, {1024, 1024, {0, 128, 1024, 896}}, {512, 384, {0, 0, 512, 384}}};
    for (const Case& c : cases) {
        DrawList list;
        list.Add(DrawRect{{-1000, -1000, 5000, 5000}, {1, 1, 1, 1}}); // spills past the screen on every side
        Image image = Render(list, c.w, c.h);
        EXPECT_EQ(CountDifferent(image, image.Bounds(), kBlack), c.screen.Width() * c.screen.Height())
            << c.w << "x" << c.h;
        EXPECT_EQ(image.At(c.screen.x0, c.screen.y0), kWhite);
        EXPECT_EQ(image.At(c.screen.x1 - 1, c.screen.y1 - 1), kWhite);
    }
    // The mapping back must take off the bar first: (600 - 200) / 0.390625 = 1024.
    Letterbox box(1200, 600);
    PointF logical = box.ToLogical({600, 300});
    EXPECT_FLOAT_EQ(logical.x, 1024);
    EXPECT_FLOAT_EQ(logical.y, 768);
}

TEST_F(SoftwareCanvasTest, ShapesLeaveTheirHollowsAndCornersEmpty) {
    struct Case {
        const char* name;
        DrawRect rect;
        int insideX, insideY; // a pixel that must be painted
        int emptyX, emptyY;   // a pixel of the rect's box that must not be
    };
    // At half size the box spans pixels 100 to 299 both ways. The empty probe for the ellipse is
    // near a corner, about 139 pixels from the centre against a radius of 100. The last case is a
    // flat bar turned upright about its centre, so it covers columns 175 to 224 and leaves column
    // 120 empty.
    const Case cases[] = {
        {"ellipse", {{200, 200, 400, 400}, kRedColor, 0, 0, true}, 200, 200, 102, 102},
        {"rounded", {{200, 200, 400, 400}, kRedColor, 100}, 200, 101, 103, 103},
        {"outline", {{200, 200, 400, 400}, kRedColor, 0, 20}, 104, 200, 200, 200},
        {"ring", {{200, 200, 400, 400}, kRedColor, 0, 20, true}, 104, 200, 200, 200},
        {"rotated", {{200, 350, 400, 100}, kRedColor, 0, 0, false, 90}, 200, 130, 120, 200},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(c.rect);
        Image image = Render(list);
        EXPECT_EQ(image.At(c.insideX, c.insideY), kRed) << c.name;
        EXPECT_EQ(image.At(c.emptyX, c.emptyY), kBlack) << c.name;
    }
}

TEST_F(SoftwareCanvasTest, ChineseTextInksOnlyItsRect) {
    DrawList list;
    list.Add(DrawRect{{0, 0, 2048, 1536}, {1, 1, 1, 1}});
    list.Add(DrawText{{400, 400, 1200, 600}, "今天的訓練完成了", 96});
    Image image = Render(list);
    Ink ink = InkOf(image, kWhite);
    // The minimum rules out a few stray specks; the limits below are the text rect halved to
    // pixels.
    EXPECT_GT(ink.count, 1500);
    EXPECT_GE(ink.bounds.x0, 200);
    EXPECT_LE(ink.bounds.x1, 800);
    EXPECT_GE(ink.bounds.y0, 200);
    EXPECT_LE(ink.bounds.y1, 500);
}

TEST_F(SoftwareCanvasTest, AlignmentPlacesTextInItsNinthOfTheRect) {
    // The rect is pixels 100..700 x 100..400; each third is 200 by 100.
    for (int a = 0; a <= static_cast<int>(TextAlign::LowerRight); ++a) {
        DrawList list;
        list.Add(DrawText{{200, 200, 1200, 600}, "字A", 60, {1, 1, 1, 1}, static_cast<TextAlign>(a)});
        Ink ink = InkOf(Render(list), kBlack);
        // Stops here without ink, since the centre would then be a meaningless 0.
        ASSERT_GT(ink.count, 0) << a;
        // The alignments are numbered row by row, so the remainder gives the column and the
        // quotient the row: 5 means column 2, row 1, the middle right.
        EXPECT_EQ(static_cast<int>(ink.cx - 100) / 200, a % 3) << "alignment " << a;
        EXPECT_EQ(static_cast<int>(ink.cy - 100) / 100, a / 3) << "alignment " << a;
    }
}

// Unwrapped, the line is cut with an ellipsis at the rect's edge instead of running past it.
TEST_F(SoftwareCanvasTest, WrappingStacksLinesInsideTheWidth) {
    // 17 full-width characters at 40 pixels need about 680, far more than the 300 available, so
    // the wrap setting has to make a difference.
    const std::string text = "每天練習五分鐘，記憶力會越來越好。";
    Ink wrapped, single;
    for (bool wrap : {true, false}) {
        DrawList list;
        list.Add(DrawText{{400, 200, 600, 1200}, text, 80, {1, 1, 1, 1}, TextAlign::UpperLeft, wrap});
        (wrap ? wrapped : single) = InkOf(Render(list), kBlack);
    }
    EXPECT_LE(wrapped.bounds.x1, 200 + 300);
    // Taller than two font sizes, so the text takes several lines; the single line below must stay
    // under 60.
    EXPECT_GT(wrapped.bounds.Height(), 2 * 40);
    EXPECT_GT(single.bounds.Width(), 250);
    EXPECT_LE(single.bounds.x1, 200 + 300);
    EXPECT_LT(single.bounds.Height(), 60);
}

TEST_F(SoftwareCanvasTest, RepeatedFrameRendersNoNewText) {
    DrawList list;
    for (int i = 0; i < 5; ++i)
        list.Add(DrawText{{0, i * 100.0f, 800, 100}, "第" + std::to_string(i) + "題", 48});
    (void)Render(list);
    // Counted after a first render has filled the cache. The number itself means little because
    // other tests add lines too, so only its growth is checked.
    std::size_t cached = text_->cachedLineCount();
    Image first = Render(list);
    EXPECT_EQ(text_->cachedLineCount(), cached);
    EXPECT_EQ(Render(list).bytes(), first.bytes());
}

TEST_F(SoftwareCanvasTest, UnknownSpriteDrawsALabelledPlaceholderAndLogsOnce) {
    support::LogCapture log;
    DrawList list;
    list.Add(DrawSprite{{400, 400, 800, 400}, "no_such_sprite"});
    Image image = Render(list);
    (void)Render(list);
    // Two renders on separate canvases give one error, so the record of reported names outlives a
    // canvas.
    EXPECT_EQ(render_test::CountErrors(log, "no_such_sprite"), 1u);
    // Near the corner of the placeholder, clear of the label in the middle, to get the plain
    // background colour.
    Rgba8 grey = image.At(210, 210);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_GT(grey.r, 100);
    EXPECT_LT(grey.r, 200);
    // Counts pixels in the middle that stand out from that background.
    EXPECT_GT(CountDifferent(image, {250, 260, 550, 340}, grey), 200) << "the name is written on it";
}

TEST_F(SoftwareCanvasTest, SpritesDrawTheirEntryTinted) {
    sprites_.Add("dot", {.shape = SpriteShape::Ellipse, .color = {1, 1, 1, 1}});
    sprites_.Add(
        "label",
        {.shape = SpriteShape::Rect, .color = {0, 0, 1, 1}, .text = "蘋", .textColor = {1, 1, 1, 1}});
    DrawList list;
    // The tint multiplies the entry's colour, so white times red gives red.
    list.Add(DrawSprite{{200, 200, 400, 400}, "dot", {1, 0, 0, 1}});
    list.Add(DrawSprite{{1000, 200, 400, 400}, "label"});
    Image image = Render(list);
    EXPECT_EQ(image.At(200, 200), kRed);
    EXPECT_EQ(image.At(102, 102), kBlack);
    // Without a tint the entry keeps its own blue; the probe is near the corner, away from the
    // glyph.
    EXPECT_EQ(image.At(502, 102), (Rgba8{0, 0, 255, 255}));
    EXPECT_GT(CountDifferent(image, {500, 100, 700, 300}, {0, 0, 255, 255}), 1000) << "the glyph";
}

TEST_F(SoftwareCanvasTest, PngSpriteIsScaledAndTinted) {
    Image picture(2, 1);
    picture.Set(0, 0, {255, 255, 255, 255});
    // Fully transparent but green, so colour leaking from hidden pixels would show up.
    picture.Set(1, 0, {0, 255, 0, 0});
    sprites_.Add("picture", {.image = std::make_shared<Image>(picture)});
    DrawList list;
    list.Add(DrawSprite{{200, 200, 400, 400}, "picture", {1, 0, 0, 1}});
    list.Add(
        DrawSprite{{1000, 200, 400, 400}, "picture", {1, 1, 1, 1}, 180}); // turned: opaque half on the right
    Image image = Render(list);
    // Probes stay near the outer edges, because scaling may blend the two source pixels around the
    // middle.
    EXPECT_EQ(image.At(110, 200), kRed);
    EXPECT_EQ(image.At(290, 200), kBlack);
    EXPECT_EQ(image.At(510, 200), kBlack);
    EXPECT_EQ(image.At(690, 200), kWhite);
}

TEST_F(SoftwareCanvasTest, NonsenseCommandsAreSkippedWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Several of these would reach pixel (10, 10) if they were drawn, such as the rect of infinite
    // width, so one black probe there covers them together.
    DrawList list;
    list.Add(DrawRect{{nan, 0, 100, 100}, kRedColor});
    list.Add(DrawRect{{0, 0, inf, 100}, kRedColor});
    list.Add(DrawRect{{0, 0, 100, -100}, kRedColor});
    list.Add(DrawRect{{1e30f, -1e30f, 1e30f, 1e30f}, kRedColor, 0, 0, false, 45});
    list.Add(DrawRadial{{0, 0, 500, 500}, kRedColor, nan});
    list.Add(DrawText{{0, 0, nan, 100}, "字", 40});
    list.Add(DrawText{{0, 0, 500, 100}, "字", inf});
    list.Add(DrawText{{0, 0, 500, 100}, "字", 1e9f});
    list.Add(DrawSprite{{0, 0, 100, 100}, "ui_square", {1, 1, 1, 1}, nan});
    // A clip that makes no sense must let nothing through rather than be ignored; otherwise the
    // red rect that follows would fill the screen.
    list.Add(PushClip{{nan, 0, 10, 10}});
    list.Add(DrawRect{{0, 0, 2048, 1536}, kRedColor});
    list.Add(PopClip{});
    list.Add(PopClip{});                                                        // one too many
    // The unturned box ends at the screen's top-left corner, and turning it about its far-off
    // centre swings that corner away, so the screen gets no red from it.
    list.Add(DrawRect{{-9e5f, -9e5f, 9e5f, 9e5f}, kRedColor, 0, 0, false, 30}); // huge but sane: clipped
    list.Add(DrawRect{{1000, 1000, 2e5f, 2e5f}, {1, 1, 1, 1}});
    Image image = Render(list);
    EXPECT_EQ(image.At(10, 10), kBlack);
    // Drawing still works after the surplus pop: this pixel is (2000, 1400) in logical units,
    // inside the last rect.
    EXPECT_EQ(image.At(1000, 700), kWhite);
}
