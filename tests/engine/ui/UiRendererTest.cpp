/*
 * Scenes are built with the UI helpers, turned into a draw list by the fixture, and checked
 * command by command for kind, order, geometry and colour. Kinds flattens a list into short
 * strings so that one matcher pins the whole order; At then fetches a single command by index as
 * its concrete type, so those indexes depend on the order. Expected rectangles are absolute, on a
 * 2048 by 1536 surface whose y grows downwards, while world sprites are placed with y growing
 * upwards.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

namespace {

// The visitor is instantiated once per command type, and if constexpr keeps just the branch for
// that type, which is why c.text and c.sprite compile although other commands lack those members.
// Text and sprite tags carry their content, so an order check also tells two texts apart.
std::string Kind(const render::DrawCommand& command) {
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, render::DrawRect>) return "rect";
            if constexpr (std::is_same_v<T, render::DrawRadial>) return "radial";
            if constexpr (std::is_same_v<T, render::DrawText>) return "text:" + c.text;
            if constexpr (std::is_same_v<T, render::DrawSprite>) return "sprite:" + c.sprite;
            if constexpr (std::is_same_v<T, render::PushClip>) return "clip";
            // This is reached by whatever type the branches above do not name, so a newly added
            // command kind would be reported as "unclip" until it gets its own branch.
            return "unclip";
        },
        command);
}

std::vector<std::string> Kinds(const render::DrawList& list) {
    std::vector<std::string> kinds;
    for (const auto& command : list.commands())
        kinds.push_back(Kind(command));
    return kinds;
}

// A wrong index throws from at() and a wrong type throws from std::get, so a mismatch fails the
// test instead of reading something else. The reference points into the list, so the list must be
// a named variable that outlives it.
template <typename T> const T& At(const render::DrawList& list, std::size_t index) {
    return std::get<T>(list.commands().at(index));
}

class UiRendererTest : public support::UiFixture {};

TEST_F(UiRendererTest, DemoSceneBuiltWithTheHelpersBecomesTheExpectedCommands) {
    Scene& scene = NewScene("Demo");
    MakeCamera(scene);
    MakeSprite(scene, "Sun", "icon_star", {1900, 1400, 0}, {100, 100});
    auto& canvas = MakeCanvas(scene, "Canvas");
    auto& panel = MakePanel(canvas, "Panel", Anchor::Stretch, UiTheme::kPanel);
    MakeText(panel, "Title", "今日訓練", {0, 80, 2048, 120}, UiTheme::kTitleTextSize).SetBold(true);
    auto& ring = MakeImage(panel, "Ring", {824, 300, 400, 400}, UiTheme::kAccent);
    ring.SetType(Image::Type::Filled);
    ring.SetFillOrigin(Image::Top);
    ring.SetFillAmount(0.5f);
    MakeButton(panel, "StartButton", "開始", {724, 1200, 600, 160});
    auto& list = MakeScrollView(panel, "List", {100, 300, 600, 500});
    // The row is placed in the list's content, not in the list, so it falls between the clip
    // commands and its position is relative to the content.
    MakeImage(*list.content(), "Row", {0, 0, 600, 120}, {1, 1, 1, 1});
    // A second scene with its own canvas. Its overlay has to come last, after everything in the
    // first scene, to cover it.
    MakePanel(MakeCanvas(NewScene("Dialog"), "Canvas"), "Dim", Anchor::Stretch, UiTheme::kOverlay);

    const render::DrawList drawn = Draw();
    // The scroll view adds no rectangle of its own: after the button's label comes the clip, then
    // the row, then the matching unclip. The final "rect" is the overlay of the second scene.
    EXPECT_THAT(Kinds(drawn), ElementsAre("sprite:icon_star", "rect", "text:今日訓練", "radial", "rect",
                                          "text:開始", "clip", "rect", "unclip", "rect"));
    const auto& sun = At<render::DrawSprite>(drawn, 0);
    // The sprite's position is its centre. x is 1900 - 50 = 1850; y is flipped and then moved to
    // the top edge, 1536 - 1400 - 50 = 86.
    EXPECT_EQ(sun.rect, (render::RectF{1850, 86, 100, 100}));
    EXPECT_EQ(At<render::DrawRect>(drawn, 1).rect, (render::RectF{0, 0, 2048, 1536}));
    const auto& title = At<render::DrawText>(drawn, 2);
    EXPECT_EQ(title.fontSize, 64);
    EXPECT_TRUE(title.bold);
    const auto& radial = At<render::DrawRadial>(drawn, 3);
    EXPECT_EQ(radial.rect, (render::RectF{824, 300, 400, 400}));
    EXPECT_EQ(radial.fillAmount, 0.5f);
    // Image::Top reaches the command as origin 0, and the fill runs clockwise although the test
    // does not ask for it.
    EXPECT_EQ(radial.origin, 0);
    EXPECT_TRUE(radial.clockwise);
    const auto& button = At<render::DrawRect>(drawn, 4);
    EXPECT_EQ(button.rect, (render::RectF{724, 1200, 600, 160}));
    EXPECT_EQ(button.cornerRadius, UiTheme::kCornerRadius);
    EXPECT_EQ(button.color, UiTheme::kAccent);
    EXPECT_EQ(At<render::DrawText>(drawn, 5).color, UiTheme::kOnAccent);
    EXPECT_EQ(At<render::PushClip>(drawn, 6).rect, (render::RectF{100, 300, 600, 500}));
    // The row sits at 0, 0 in the content, so with the list at 100, 300 its absolute corner is
    // 100, 300 as well.
    EXPECT_EQ(At<render::DrawRect>(drawn, 7).rect, (render::RectF{100, 300, 600, 120}));
    EXPECT_EQ(At<render::DrawRect>(drawn, 9).color, UiTheme::kOverlay);
}

TEST_F(UiRendererTest, SortingOrderGroupsAlphaAndDisabledTintShapeTheCommands) {
    Scene& scene = NewScene();
    // The canvas with the highest order is created first on purpose: if creation order decided,
    // its image would be command 0 instead of 4.
    auto& top = MakeCanvas(scene, "Top", 2);
    MakeImage(top, "Front", {0, 0, 10, 10}, {1, 0, 0, 1});
    auto& back = MakeCanvas(scene, "Back", 0);
    auto& faded = MakeImage(back, "Faded", {0, 0, 10, 10}, {0, 0, 1, 0.8f});
    faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& button = MakeButton(back, "Off", "", {0, 0, 10, 10});
    button.SetInteractable(false);
    // A nested canvas with its own order draws after its parent canvas's other content.
    auto& popup = MakeRect(back, "Popup", {0, 0, 10, 10}).gameObject().AddComponent<Canvas>();
    // The popup needs its own order to count; with it, the popup's image moves behind AfterPopup
    // in the list even though it was added earlier.
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(1);
    MakeImage(popup, "PopupImage", {0, 0, 10, 10}, {0, 1, 0, 1});
    MakeImage(back, "AfterPopup", {0, 0, 10, 10}, {1, 1, 0, 1});

    const render::DrawList drawn = Draw();
    ASSERT_EQ(drawn.size(), 5u);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. The colour channels stay as
    // they were.
    EXPECT_EQ(At<render::DrawRect>(drawn, 0).color, (render::Color{0, 0, 1, 0.4f}));
    const Color disabled = button.colors().disabledColor;
    const Color accent = UiTheme::kAccent;
    // The disabled tint multiplies red, green and blue of the button's colour, while the expected
    // alpha is that of the tint.
    EXPECT_EQ(
        At<render::DrawRect>(drawn, 1).color,
        (render::Color{accent.r * disabled.r, accent.g * disabled.g, accent.b * disabled.b, disabled.a}));
    EXPECT_EQ(At<render::DrawRect>(drawn, 2).color, (render::Color{1, 1, 0, 1}));
    EXPECT_EQ(At<render::DrawRect>(drawn, 3).color, (render::Color{0, 1, 0, 1}));
    EXPECT_EQ(At<render::DrawRect>(drawn, 4).color, (render::Color{1, 0, 0, 1}));

    // Deactivating the canvas object removes its one image from the next draw, so five commands
    // become four.
    top.gameObject().SetActive(false);
    EXPECT_EQ(Draw().size(), 4u);
}

TEST_F(UiRendererTest, FieldsDrawABorderOverTheirFill) {
    MakeInputField(MakeCanvas(NewScene(), "Canvas"), "Name", {100, 100, 600, 120}, "姓名");
    const render::DrawList drawn = Draw();
    // The fill comes first with no outline, then a second rectangle with the border's width, then
    // the text, so the fill cannot cover the border.
    EXPECT_THAT(Kinds(drawn), ElementsAre("rect", "rect", "text:姓名"));
    EXPECT_EQ(At<render::DrawRect>(drawn, 0).outline, 0);
    const auto& border = At<render::DrawRect>(drawn, 1);
    EXPECT_EQ(border.rect, (render::RectF{100, 100, 600, 120}));
    EXPECT_EQ(border.outline, UiTheme::kBorderWidth);
    EXPECT_EQ(border.color, UiTheme::kBorder);
}

TEST_F(UiRendererTest, TurnedGraphicsKeepTheirCentreAndReportTheTurnCounterClockwise) {
    Scene& scene = NewScene();
    MakeCamera(scene);
    auto& leaf = MakeSprite(scene, "Leaf", "leaf", {300, 1236, 0}, {100, 50});
    leaf.gameObject().GetComponent<Transform>()->SetLocalEulerAngles({0, 0, 30});
    auto& card = MakeImage(MakeCanvas(scene, "Canvas"), "Card", {}, {1, 1, 1, 1}, "card");
    // Zero offsets from the centre anchor put the 200 by 100 card at (2048 - 200) / 2 = 924 and
    // (1536 - 100) / 2 = 718.
    Place(*card.rectTransform(), Anchor::Center, {0, 0, 200, 100});
    card.rectTransform()->SetLocalEulerAngles({0, 0, 30});

    const render::DrawList drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    const auto& sprite = At<render::DrawSprite>(drawn, 0);
    // The turn travels as an angle beside an unturned rectangle, so the rectangle must match the
    // one an upright sprite would get: 300 - 50 = 250 across and 1536 - 1236 - 25 = 275 down. The
    // small tolerance allows for rounding in the angle and position arithmetic.
    EXPECT_NEAR(sprite.rotationDegrees, 30, 1e-3f);
    EXPECT_NEAR(sprite.rect.x, 250, 1e-3f);
    EXPECT_NEAR(sprite.rect.y, 275, 1e-3f);
    const auto& image = At<render::DrawSprite>(drawn, 1);
    EXPECT_NEAR(image.rotationDegrees, 30, 1e-3f);
    // Turned about its pivot, here its centre: the rectangle stays where it was laid out.
    EXPECT_NEAR(image.rect.x, 924, 1e-3f);
    EXPECT_NEAR(image.rect.y, 718, 1e-3f);
    EXPECT_NEAR(image.rect.w, 200, 1e-3f);
}

} // namespace
