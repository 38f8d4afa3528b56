/*
 * Clicks at screen points and checks which object takes the hit, whether a handler runs and which
 * reason is given when none does. The first test is a table: a case rearranges a menu of one
 * canvas and one button, clicks the button's centre and compares the ClickResult with the count
 * kept by the button's own listener. The later tests tap an object instead of a point, release
 * away from the press, and click world sprites through a camera. Cases in a table need Restart()
 * first, so that the count and the scene start afresh.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;
using namespace engine::ui;
using ::testing::HasSubstr;

namespace {

// A button at {100, 100, 400, 200} (centre 300, 200) on a canvas; each case adds something around it.
class HitTestTest : public support::UiFixture {
public:
    void SetUp() override {
        // NewScene comes from the base fixture, so its SetUp has to run before the scene is built.
        UiFixture::SetUp();
        presses = 0;
        scene = &NewScene("Menu");
        canvas = &MakeCanvas(*scene, "Canvas");
        button = &MakeButton(*canvas, "Button", "按", {100, 100, 400, 200});
        // Counts real calls of the button's handler, so a result that claims a press can be
        // checked against what happened.
        button->onClick.Bind([this] { ++presses; });
    }

    // Non-owning, set anew by SetUp; a reference taken before a Restart() must not be used after
    // it.
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int presses = 0;
};

// One row of the table. arrange changes the base scene and gets the fixture as well, for rows that
// open a further scene. An empty hitName means no object was hit; reason is matched as a
// substring, so an empty one accepts whatever reason comes back.
struct HitCase {
    const char* name;
    std::function<void(HitTestTest&, Scene&, Canvas&, Button&)> arrange;
    bool pressed;
    const char* hitName;
    const char* reason;
};

TEST_F(HitTestTest, ClickGoesToTheTopmostInteractableTarget) {
    const HitCase cases[] = {
        {"plain button", [](auto&, auto&, auto&, auto&) {}, true, "Button", ""},
        {"label inside the button",
         [](auto&, auto&, auto&, Button& b) {
             // The label becomes the object hit, yet it handles no click itself: the press goes up
             // to the button that contains it.
             b.gameObject().Find("Text")->GetComponent<Text>()->SetRaycastTarget(true);
         },
         true, "Text", ""},
        {"overlay drawn later in the canvas",
         [](auto&, auto&, Canvas& c, auto&) {
             // Created after the button, so it is the later sibling and lies on top. Neither it
             // nor the canvas above it handles clicks, and the click does not fall through to the
             // button.
             MakePanel(c, "Overlay", Anchor::Stretch, {0, 0, 0, 0.5f});
         },
         false, "Overlay", "no click handler"},
        {"inactive overlay",
         [](auto&, auto&, Canvas& c, auto&) {
             MakePanel(c, "Overlay", Anchor::Stretch).gameObject().SetActive(false);
         },
         true, "Button", ""},
        {"overlay whose group lets rays through",
         [](auto&, auto&, Canvas& c, auto&) {
             // The group sits on the overlay alone, so the button beside it still takes rays.
             MakePanel(c, "Overlay", Anchor::Stretch)
                 .gameObject()
                 .AddComponent<CanvasGroup>()
                 .SetBlocksRaycasts(false);
         },
         true, "Button", ""},
        {"overlay that is no raycast target",
         [](auto&, auto&, Canvas& c, auto&) {
             MakePanel(c, "Overlay", Anchor::Stretch).SetRaycastTarget(false);
         },
         true, "Button", ""},
        {"disabled overlay image",
         [](auto&, auto&, Canvas& c, auto&) { MakePanel(c, "Overlay", Anchor::Stretch).SetEnabled(false); },
         true, "Button", ""},
        {"button not interactable", [](auto&, auto&, auto&, Button& b) { b.SetInteractable(false); }, false,
         "Button", "not interactable"},
        {"canvas group above not interactable",
         [](auto&, auto&, Canvas& c, auto&) {
             // Interactable does not affect what the ray meets: the button is still the hit, but
             // the group above it stops the press.
             c.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
         },
         false, "Button", "not interactable"},
        {"canvas group above blocks nothing",
         [](auto&, auto&, Canvas& c, auto&) {
             // Here the canvas itself stops taking rays too, so the hit is null and not the
             // canvas.
             c.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         false, "", "nothing to click"},
        {"earlier sibling does not cover a later one",
         [](auto&, auto&, Canvas& c, Button& b) {
             // The button was made in SetUp; index 0 moves the panel before it, and so beneath it.
             MakePanel(c, "Under", Anchor::Stretch).gameObject().SetSiblingIndex(0);
             (void)b;
         },
         true, "Button", ""},
        {"canvas with a higher sorting order, earlier in the scene",
         [](auto&, Scene& s, auto&, auto&) {
             // Order 5 has to win although index 0 puts this canvas first in the scene, which
             // rules out hierarchy order as the cause.
             auto& top = MakeCanvas(s, "Top", 5);
             top.gameObject().SetSiblingIndex(0);
             MakePanel(top, "Cover", Anchor::Stretch);
         },
         false, "Cover", "no click handler"},
        {"canvas with a lower sorting order, later in the scene",
         [](auto&, Scene& s, auto&, auto&) {
             MakePanel(MakeCanvas(s, "Below", -1), "Cover", Anchor::Stretch);
         },
         true, "Button", ""},
        {"later scene over this one",
         [](HitTestTest& t, auto&, auto&, auto&) {
             // Scene order is weighed before sorting order: even -10 in the later scene covers the
             // button's canvas.
             MakePanel(MakeCanvas(t.NewScene("Dialog"), "Canvas", -10), "Dim", Anchor::Stretch);
         },
         false, "Dim", "no click handler"},
        // A screen opened over another takes every tap on it, drawn or not.
        {"later scene showing nothing at the point",
         [](HitTestTest& t, auto&, auto&, auto&) {
             // The corner spans 1500 to 1600 across and 1000 to 1100 down, far from (300, 200), so
             // what is hit is the bare canvas of the later scene.
             MakePanel(MakeCanvas(t.NewScene("Game"), "Canvas"), "Corner", Box{1500, 1000, 100, 100});
         },
         false, "Canvas", "the topmost object there is Game:/Canvas"},
        {"later scene whose canvas passes taps through",
         [](HitTestTest& t, auto&, auto&, auto&) {
             // The menu ends at x = 50 and misses the point. Passing taps through lets the search
             // go on to the scene below, even with sorting order 10 here.
             auto& drawer = MakeCanvas(t.NewScene("Drawer"), "Canvas", 10);
             drawer.SetPassesTapsThrough(true);
             MakePanel(drawer, "Menu", Box{0, 0, 50, 1536});
         },
         true, "Button", ""},
        {"later scene whose canvas is inactive",
         [](HitTestTest& t, auto&, auto&, auto&) {
             auto& hidden = MakeCanvas(t.NewScene("Hidden"), "Canvas");
             MakePanel(hidden, "Cover", Anchor::Stretch);
             hidden.gameObject().SetActive(false);
         },
         true, "Button", ""},
        {"later scene whose canvas group blocks no rays",
         [](HitTestTest& t, auto&, auto&, auto&) {
             // Same corner as in the "Game" row, but a canvas whose group blocks no rays does not
             // take the tap for its empty area.
             auto& faded = MakeCanvas(t.NewScene("Faded"), "Canvas");
             MakePanel(faded, "Cover", Box{1500, 1000, 100, 100});
             faded.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         true, "Button", ""},
        {"clipped away by a viewport",
         [](auto&, auto&, Canvas& c, Button& b) {
             // The viewport starts at y = 400. Wherever the button lands in the content, a click
             // at y = 200 is outside the clip and reaches the canvas behind.
             auto& view = MakeScrollView(c, "List", {100, 400, 400, 400});
             b.gameObject().SetParent(&view.content()->gameObject());
         },
         false, "Canvas", "no click handler"},
        {"handler further up takes the click",
         [](auto&, auto&, Canvas& c, Button& b) {
             // With its Button component disabled the object is still what the ray hits, but the
             // search for a handler passes it and finds the one on the canvas.
             b.SetEnabled(false);
             MakeClickable(c);
         },
         true, "Button", ""},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.arrange(*this, *scene, *canvas, *button);
        const ClickResult result = EventSystem::Click(300, 200);
        EXPECT_EQ(result.pressed, c.pressed);
        // A click that meets nothing has a null hit, written as "" in the table.
        EXPECT_EQ(result.hit ? result.hit->name() : "", c.hitName);
        EXPECT_THAT(result.reason, HasSubstr(c.reason));
        // In the last row the canvas handles the click: pressed is true while the disabled button
        // must count 0.
        EXPECT_EQ(presses, c.pressed && button->enabled() ? 1 : 0);
    }
}

TEST_F(HitTestTest, TapReportsAButtonItCannotPressAndLeavesItAlone) {
    struct TapCase {
        const char* name;
        // Captures the fixture and not the button, so it works on the objects that exist when it
        // runs, after Restart().
        std::function<void()> arrange;
        const char* reason;
    };
    const TapCase cases[] = {
        {"covered", [this] { MakePanel(*canvas, "Overlay", Anchor::Stretch); },
         "is covered by Menu:/Canvas/Overlay"},
        {"inactive", [this] { button->gameObject().SetActive(false); }, "Menu:/Canvas/Button is not active"},
        {"disabled", [this] { button->SetInteractable(false); }, "Menu:/Canvas/Button is not interactable"},
        {"off screen",
         [this] {
             // Starts at x = 3000, beyond the 2048 units of the screen's width.
             Place(*button->gameObject().GetComponent<RectTransform>(), {3000, 0, 100, 100});
         },
         "is off screen"},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.arrange();
        const ClickResult result = EventSystem::Tap(button->gameObject());
        EXPECT_FALSE(result.pressed);
        EXPECT_THAT(result.reason, HasSubstr(c.reason));
        EXPECT_EQ(presses, 0);
    }
    // The counterpart to the refusals: with nothing in the way, a tap aimed at the label presses
    // the button around it.
    Restart();
    EXPECT_TRUE(EventSystem::Tap(*button->gameObject().Find("Text")).pressed);
    EXPECT_EQ(presses, 1);
}

TEST_F(HitTestTest, ReleaseAwayFromThePressIsNoClick) {
    EventSystem::PointerDown(300, 200);
    EXPECT_TRUE(button->isPressed());
    // The button ends at (500, 300), so the release at (700, 700) is outside. The pressed state
    // has to clear even though no click follows.
    EventSystem::PointerMove(700, 700);
    EventSystem::PointerUp(700, 700);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(HitTestTest, WorldObjectsWithAClickAreaAreHitThroughTheCameraUnderTheCanvas) {
    Scene& world = NewScene("World");
    // Turns screen points into world points; screen y runs down and world y runs up, over a height
    // of 1536.
    MakeCamera(world);
    auto& bottle = MakeSprite(world, "Bottle", "bottle", {1024, 768, 0}, {200, 300});
    int clicks = 0;
    Vector2 clickedAt;
    MakeClickable(bottle).onPointerClick.AddListener([&](const PointerEventData& e) {
        ++clicks;
        clickedAt = e.position;
    });
    // Screen (1024, 700) is world (1024, 836): inside the 300-high bottle centred at 768.
    EXPECT_TRUE(EventSystem::Click(1024, 700).pressed);
    EXPECT_EQ(clicks, 1);
    // The handler receives the screen position, not the world point (1024, 836).
    EXPECT_EQ(clickedAt, Vector2(1024, 700));
    // Screen y 550 is world y 1536 - 550 = 986, above the bottle's top edge at 768 + 150 = 918.
    EXPECT_FALSE(EventSystem::Click(1024, 550).pressed);

    // The scene's own canvas lies over its world objects.
    MakePanel(MakeCanvas(world, "Canvas"), "Cover", Anchor::Stretch);
    EXPECT_EQ(EventSystem::Click(1024, 700).hit->name(), "Cover");
    // Still 1: neither the miss nor the covered click reached the bottle.
    EXPECT_EQ(clicks, 1);
}

} // namespace
