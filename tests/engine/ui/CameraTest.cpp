/*
 * Checks the conversions between world, viewport, screen and rectangle-local points, and which
 * camera counts as the main one. World and viewport y grow upwards while screen y grows downwards
 * from the top, so most expected values include a flip. The screen here is 2048 by 1536 pixels.
 * Points are sent through one conversion and back, or on into RectTransformUtility, and compared
 * within a hundredth.
 */
#include "engine/ui/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

class CameraTest : public support::UiFixture {};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    Scene& scene = NewScene();
    // Ten world units over the screen's height: 153.6 pixels a unit.
    Camera& camera = MakeCamera(scene, "Main Camera", 5, {0, 0, -10});
    // The orthographic size is half the visible height; half the width follows from the screen's
    // shape: 5 * 2048 / 1536 = 6.67 units.
    const float halfWidth = 5.0f * 2048 / 1536;
    struct Case {
        const char* name;
        Vector3 world, screen;
    };
    // Screen z is the distance in front of the camera: with the camera at z -10, a point at z -4
    // gives 6.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {1024, 768, 10}},
        {"upper-right corner", {halfWidth, 5, 0}, {2048, 0, 10}},
        {"lower-left corner", {-halfWidth, -5, -4}, {0, 1536, 6}},
        {"one unit up and right", {1, 1, 0}, {1024 + 153.6f, 768 - 153.6f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
    // The y axis flips, (1 - 0.75) * 1536 = 384, and z passes through unchanged.
    ExpectNear(Camera::ViewportToScreenPoint({0.25f, 0.75f, -5}), {512, 384, -5});
    ExpectNear(Camera::ScreenToViewportPoint({512, 384, 3}), {0.25f, 0.75f, 3});
    ExpectNear(camera.WorldToViewportPoint({halfWidth / 2, 0, 0}), {0.75f, 0.5f, 10});

    camera.gameObject().GetComponent<Transform>()->SetLocalPosition({100, 50, -10});
    // Half a height of 768 units makes one unit one pixel, so the point 10 right and 10 below the
    // camera's centre lands at 1024 + 10, 768 + 10.
    camera.SetOrthographicSize(768);
    ExpectNear(camera.WorldToScreenPoint({100, 50, 0}), {1024, 768, 10});
    ExpectNear(camera.WorldToScreenPoint({110, 40, 0}), {1034, 778, 10});
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    Scene& scene = NewScene();
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = scene.CreateRoot("Other").AddComponent<Camera>();
    // Without an enabled tagged camera, another active one is used instead.
    EXPECT_EQ(Camera::main(), &other);
    Camera& tagged = MakeCamera(scene);
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &other);
    // Deactivating the object rules its camera out just as disabling the component does.
    other.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CanvasPointsRoundTripThroughViewportScreenAndLocalSpace) {
    Scene& scene = NewScene();
    const Camera& camera = MakeCamera(scene);
    auto& canvas = MakeCanvas(scene, "MainCanvas");
    auto* canvasRect = canvas.gameObject().GetComponent<RectTransform>();
    auto& limit = MakeRect(canvas, "Limit", {0, 0, 2048, 300}); // the top strip
    const Rect r = canvasRect->rect();
    const float w = r.width, h = r.height;
    struct Case {
        Vector2 fromCentre;
        bool insideLimit;
    };
    // Offsets count upwards from the canvas's centre. On a canvas 1536 high, 500 up is 268 below
    // the top edge and so inside the 300-high strip.
    const Case cases[] = {{{0, 0}, false}, {{-900, 700}, true}, {{500, -600}, false}, {{1000, 500}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromCentre.x);
        // Viewport coordinates start at the lower left corner, so half the canvas is added before
        // dividing by its size.
        const Vector3 viewport{(w / 2 + c.fromCentre.x) / w, (h / 2 + c.fromCentre.y) / h, -5};
        const Vector2 screen = Camera::ViewportToScreenPoint(viewport).xy();
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(limit, screen, &camera), c.insideLimit);
        Vector2 local;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, &camera, local));
        EXPECT_NEAR(local.x, c.fromCentre.x, 0.01f);
        EXPECT_NEAR(local.y, c.fromCentre.y, 0.01f);
    }
}

TEST_F(CameraTest, RectanglesOutsideCanvasesNeedACamera) {
    Scene& scene = NewScene();
    auto& loose = scene.CreateRoot("Loose").AddComponent<RectTransform>();
    loose.SetSizeDelta({2, 2});
    Vector2 local;
    // With neither a canvas nor a camera there is nothing to project through, so the conversion
    // reports failure.
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(loose, {1024, 768}, nullptr, local));
    const Camera& camera = MakeCamera(scene, "Main Camera", 5, {0, 0, -10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(loose, {1024 + 100, 768 - 100}, &camera));
    // The 2 by 2 rectangle reaches one unit, 153.6 pixels, from the screen's centre: 100 is
    // inside, 160 outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(loose, {1024 + 160, 768}, &camera));
}

} // namespace
