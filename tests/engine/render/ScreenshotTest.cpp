#include "engine/render/Screenshot.h"

#include "RenderTestHelpers.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

using namespace engine::render;

namespace {

// Sprites of every kind, some turned, under texts too long for their boxes, part of it clipped.
DrawList BusyFrame() {
    DrawList list;
    list.Add(DrawRect{{0, 0, kScreenWidth, kScreenHeight}, {0.95f, 0.96f, 0.98f, 1}});
    const char* sprites[] = {"ui_button", "ui_circle", "icon_star", "ui_square", "icon_back"};
    list.Add(PushClip{{0, 0, 1500, 1200}});
    for (int i = 0; i < 60; ++i) {
        float x = static_cast<float>((i % 10) * 200 + 13), y = static_cast<float>((i / 10) * 250 + 7);
        Color tint{0.3f + 0.07f * static_cast<float>(i % 10), 0.5f, 0.8f, i % 4 == 0 ? 0.6f : 1.0f};
        list.Add(DrawSprite{{x, y, 171, 133}, sprites[i % 5], tint, i % 7 == 0 ? 15.0f : 0.0f});
    }
    list.Add(PopClip{});
    // Every alignment, some bold, some translucent, some allowed to shrink and wrap.
    for (int i = 0; i < 40; ++i) {
        DrawText text;
        text.rect = {static_cast<float>((i % 4) * 500 + 20), static_cast<float>((i / 4) * 150 + 10), 380, 70};
        text.text = "第" + std::to_string(i + 1) + "題 答對了 Score " + std::to_string(i * 10);
        text.fontSize = 36;
        text.color = {0.1f, 0.1f, 0.2f, i % 5 == 0 ? 0.5f : 1.0f};
        text.align = static_cast<TextAlign>(i % 9);
        text.bold = i % 3 == 0;
        text.minFontSize = i % 2 == 0 ? 20.0f : 0.0f;
        list.Add(text);
    }
    return list;
}

std::size_t DifferentPixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return SIZE_MAX;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.bytes().size(); i += 4)
        if (!std::equal(a.bytes().begin() + static_cast<long>(i),
                        a.bytes().begin() + static_cast<long>(i + 4),
                        b.bytes().begin() + static_cast<long>(i)))
            ++n;
    return n;
}

// FNV-1a of the pixel bytes.
std::uint64_t Fingerprint(const Image& image) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : image.bytes())
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

} // namespace

TEST(Screenshot, SavesTheFrameAtTheRequestedSize) {
    render_test::TempFolder folder;
    DrawList list;
    list.Add(DrawRect{{0, 0, 1024, 1536}, {0, 0, 1, 1}});
    list.Add(DrawSprite{{1024, 0, 1024, 1536}, "ui_square", {0, 1, 0, 1}});
    auto path = folder.path() / "shot.png";
    ASSERT_TRUE(Screenshot::Save(list, path, 400, 300));
    auto image = Png::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 400);
    EXPECT_EQ(image->height(), 300);
    EXPECT_EQ(image->At(100, 150), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image->At(300, 150), (Rgba8{0, 255, 0, 255}));
}

TEST(Screenshot, RefusesAnImpossibleSize) {
    support::LogCapture log;
    EXPECT_FALSE(Screenshot::Save({}, "/tmp/never.png", 0, 10));
    EXPECT_EQ(render_test::CountErrors(log, "size"), 1u);
}

// Screenshots share one canvas and frame buffer: whatever the shots before, each file holds exactly
// the frame a fresh canvas draws.
TEST(Screenshot, RepeatedShotsHoldExactlyTheFrameAFreshCanvasDraws) {
    render_test::TempFolder folder;
    const DrawList busy = BusyFrame();
    DrawList plain;
    plain.Add(DrawRect{{0, 0, kScreenWidth, kScreenHeight}, {1, 0, 0, 1}});
    struct Shot {
        const DrawList* list;
        int width, height;
    };
    const Shot shots[] = {{&busy, 1024, 768}, {&busy, 1024, 768}, {&plain, 400, 300}, {&busy, 1000, 700}};
    int n = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE("shot " + std::to_string(n));
        auto path = folder.path() / ("shot" + std::to_string(n++) + ".png");
        ASSERT_TRUE(Screenshot::Save(*shot.list, path, shot.width, shot.height));
        auto saved = Png::Read(path);
        ASSERT_TRUE(saved.has_value());
        SoftwareCanvas fresh(RenderService::Text(), RenderService::Sprites());
        EXPECT_EQ(DifferentPixels(*saved, fresh.Render(*shot.list, shot.width, shot.height)), 0u);
    }
}

// The busy frame's exact pixels, taken from the straightforward per-pixel drawing code: faster
// drawing must not change a single byte. With another font file the text differs, so that is skipped.
TEST(Screenshot, BusyFrameKeepsItsExactPixels) {
    if (RenderService::Text().fontPath().filename() != "wqy-microhei.ttc" || !RenderService::Text().HasFont())
        GTEST_SKIP() << "not the font the fingerprint was taken with";
    SoftwareCanvas canvas(RenderService::Text(), RenderService::Sprites());
    EXPECT_EQ(Fingerprint(canvas.Render(BusyFrame(), 1024, 768)), 14015013194733777011ull);
}
