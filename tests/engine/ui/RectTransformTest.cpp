/*
 * Checks how anchors, pivot, offsets, scale and rotation combine into a rectangle on a 2048x1536
 * screen, and how world transforms chain. Most tests get an element from the fixture's Element
 * helper, set a few properties, and compare screenRect or the properties derived from them.
 * Anchored positions and world space have y running up, while screen rectangles are measured from
 * the top, so expected y values are flipped against 1536.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using namespace engine::ui;

namespace {

// Allows a twentieth of a pixel, because scaled canvases give positions that are not whole
// numbers.
void ExpectRect(const render::RectF& actual, const render::RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
    EXPECT_NEAR(actual.w, expected.w, 0.05f);
    EXPECT_NEAR(actual.h, expected.h, 0.05f);
}

struct LayoutCase {
    const char* name;
    Vector2 referenceResolution;
    float match;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    render::RectF expectedOnScreen;
};

class RectTransformTest : public support::UiFixture {
protected:
    // Makes a canvas with the given scaling and a bare element on it. The element keeps its
    // default anchors and pivot, and several tests below rely on both being at the centre of the
    // parent.
    RectTransform& Element(Scene& scene, Vector2 reference, float match) {
        auto& canvas = MakeCanvas(scene, "Canvas");
        auto* scaler = canvas.gameObject().GetComponent<CanvasScaler>();
        scaler->SetReferenceResolution(reference);
        scaler->SetMatchWidthOrHeight(match);
        return GameObject::Create("Element", &canvas.gameObject()).AddComponent<RectTransform>();
    }
};

TEST_F(RectTransformTest, AnchorsPivotsAndCanvasScalesPlaceTheRectangleOnTheScreen) {
    const float tall = 1536.0f / 1080.0f; // a 2340x1080 reference matched on height
    const float wide = 2048.0f / 2340.0f; // the same matched on width
    // In the half-size case the scale is 2, so the 100x50 element becomes 200x100 and its margin
    // of 10 becomes 20: x is 2048 - 20 - 200 = 1828. In the spread case the anchors span half the
    // canvas, 1024 pixels, and with the pivot at the bottom the element reaches from 100 to 300
    // units above the middle.
    const LayoutCase cases[] = {
        {"centred",
         {2048, 1536},
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {924, 718, 200, 100}},
        {"top-left corner",
         {2048, 1536},
         0,
         {0, 1},
         {0, 1},
         {0, 1},
         {50, -80},
         {300, 120},
         {50, 80, 300, 120}},
        {"bottom-right on a half-size reference",
         {1024, 768},
         0,
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 50},
         {1828, 1416, 200, 100}},
        {"spread anchors, pivot at the bottom, height match",
         {2340, 1080},
         1,
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0.5f, 0},
         {0, 100},
         {0, 200},
         {512, 768 - 300 * tall, 1024, 200 * tall}},
        {"width match",
         {2340, 1080},
         0,
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {2340, 100},
         {0, 1536 - 100 * wide, 2048, 100 * wide}},
    };
    int index = 0;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one run, so each gets a scene with a name of its own and a canvas with
        // its own scaling.
        auto& rect = Element(NewScene("Layout" + std::to_string(index++)), c.referenceResolution, c.match);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(rect.screenRect(), c.expectedOnScreen);
    }
}

TEST_F(RectTransformTest, StretchedOffsetsInsetTheParentEdges) {
    auto& rect = Element(NewScene(), {2048, 1536}, 0);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The offsets are measured from the lower-left and upper-right corners: the top is 40 down,
    // the width 2048 - 10 - 30 = 2008 and the height 1536 - 20 - 40 = 1476.
    ExpectRect(rect.screenRect(), {10, 40, 2008, 1476});
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, MovingOneEdgeKeepsTheOther) {
    auto& rect = Element(NewScene(), {2048, 1536}, 0);
    rect.SetSizeDelta({100, 100});
    // The element starts with edges at -50 and 50. Moving the left one to -70 must change both
    // size and position, or the right edge would shift with it.
    rect.SetOffsetMin({-70, -50});
    EXPECT_EQ(rect.rect().width, 120);
    EXPECT_EQ(rect.offsetMax(), Vector2(50, 50));
    rect.SetOffsetMax({80, 50});
    EXPECT_EQ(rect.rect().width, 150);
    EXPECT_EQ(rect.offsetMin(), Vector2(-70, -50));
}

TEST_F(RectTransformTest, ChildFollowsItsParentsCornerPivotAndScale) {
    auto& parent = Element(NewScene(), {2048, 1536}, 0);
    parent.SetPivot({0, 0});
    parent.SetAnchoredPosition({100, 100});
    parent.SetSizeDelta({400, 300});
    auto& child = GameObject::Create("Child", &parent.gameObject()).AddComponent<RectTransform>();
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetAnchoredPosition({-10, -10});
    child.SetSizeDelta({50, 50});
    // The parent's lower-left corner is at world (1124, 868). Its upper-right corner is (1524,
    // 1168), and 10 inwards from that the child ends at (1514, 1158), so its left is 1464 and its
    // top 1536 - 1158 = 378.
    ExpectRect(child.screenRect(), {1464, 378, 50, 50});

    // Doubling the parent about its lower-left corner doubles the child's size and its distance from there.
    parent.SetLocalScale({2, 2, 1});
    // Before scaling, the child's left edge is 340 and its top edge 290 from the parent's corner,
    // which stays at screen (1124, 668).
    ExpectRect(child.screenRect(), {1124 + 2 * 340, 668 - 2 * 290 + 0, 100, 100});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchoredSpan) {
    auto& parent = Element(NewScene(), {2048, 1536}, 0);
    parent.SetSizeDelta({400, 300});
    auto& child = GameObject::Create("Child", &parent.gameObject()).AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 330);
    // With stretched anchors sizeDelta is only the difference from the parent: 300 - 400 = -100
    // and 330 - 300 = 30.
    EXPECT_EQ(child.sizeDelta(), Vector2(-100, 30));
    EXPECT_EQ(child.rect().size(), Vector2(300, 330));
}

TEST_F(RectTransformTest, LocalPositionIsThePivotInTheParentsSpace) {
    auto& parent = Element(NewScene(), {2048, 1536}, 0);
    parent.SetSizeDelta({400, 300});
    auto& child = GameObject::Create("Child", &parent.gameObject()).AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {0, 0});
    child.SetAnchoredPosition({10, 20});
    // The parent's origin is its centre pivot, so its lower-left corner is (-200, -150), and the
    // anchored position (10, 20) is added to that.
    EXPECT_EQ(child.localPosition(), Vector3(-190, -130, 0));
    child.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(child.anchoredPosition(), Vector2(200, 150));
    // World space of a canvas is screen pixels with y up.
    EXPECT_EQ(child.position(), Vector3(1024, 768, 0));
}

TEST_F(RectTransformTest, RotatedElementReportsItsCornersAndScreenBounds) {
    auto& rect = Element(NewScene(), {2048, 1536}, 0);
    rect.SetSizeDelta({200, 100});
    rect.SetLocalEulerAngles({0, 0, 90});
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Lower-left of the unrotated rectangle (-100, -50) turns to (50, -100) about the centre.
    EXPECT_NEAR(corners[0].x, 1024 + 50, 0.01f);
    EXPECT_NEAR(corners[0].y, 768 - 100, 0.01f);
    // The screen rectangle is the upright box around the turned corners, so width and height
    // change places.
    ExpectRect(rect.screenRect(), {974, 668, 100, 200});
}

TEST_F(RectTransformTest, WorldTransformsChainRotationScaleAndTranslation) {
    Scene& scene = NewScene();
    auto& parent = MakeWorldObject(scene, "Parent", {10, 20, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    auto& child = MakeWorldObject(parent, "Child", {1, 0, -5});
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 22). The z of -5 is scaled by 1.
    const Vector3 world = child.position();
    EXPECT_NEAR(world.x, 10, 1e-4f);
    EXPECT_NEAR(world.y, 22, 1e-4f);
    EXPECT_EQ(world.z, -5);
    // The setter goes the opposite way: (14, 20) is (4, 0) from the parent, turned back (0, -4),
    // and halved (0, -2).
    child.SetPosition({14, 20, 0});
    EXPECT_NEAR(child.localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(child.localPosition().y, -2, 1e-4f);
    const Vector3 back = parent.InverseTransformPoint(parent.TransformPoint({3, 4, 0}));
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 4, 1e-4f);
}

} // namespace
