#include "engine/render/Screenshot.h"

#include "RenderTestHelpers.h"
#include "engine/render/Png.h"

#include <gtest/gtest.h>

using namespace engine::render;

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
