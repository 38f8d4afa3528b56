/*
 * Builds the game scene and the guide scene out of UI objects and hands pointers to them to the
 * components that animate them. Both scenes share the same helpers for drops, bottles, juice and
 * shelf; only the Geometry differs, kGame for the play area and kDemo for the smaller introduction
 * page. Objects that appear only for a moment are created hidden, and the handlers show them
 * later. Creation order matters, because later objects are drawn over earlier ones: lights and
 * hints come before their bottle, the shelf last.
 */
#include "games/bm01/Bm01Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm01/Bm01GameRuleManager.h"
#include "games/bm01/Bm01GuideIntroAnimationHandler.h"
#include "games/bm01/Bm01GuideManager.h"
#include "games/bm01/Bm01SystemUIHandler.h"
#include "games/bm01/BottleHandler.h"
#include "games/bm01/JuiceDropHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <array>
#include <string>

namespace Games::BM01 {

using Wiring = Common::GameSceneWiring<Bm01Scenes>;

namespace ui = engine::ui;

namespace {

// Indexed by column, 0 to 2 from left to right, like kJuice and columnCenters. The names also end
// up in the object names.
constexpr const char* kSideNames[] = {"left", "middle", "right"};
// Each column's juice, so a drop's colour matches the bottle it falls into.
constexpr ui::Color kJuice[] = {{0.98f, 0.55f, 0.05f, 1}, {0.62f, 0.22f, 0.78f, 1}, {0.20f, 0.72f, 0.25f, 1}};
constexpr ui::Color kLane{1, 1, 1, 0.07f};
constexpr ui::Color kGlass{0.86f, 0.93f, 0.98f, 0.35f};
constexpr ui::Color kLight{1, 1, 1, 0.55f};
constexpr ui::Color kHint{1.0f, 0.86f, 0.15f, 1};
constexpr ui::Color kShelf{0.36f, 0.25f, 0.17f, 1};

// Sizes of one layout: the game's or the guide demo's.
struct Geometry {
    // Column centres are x positions, from which the helpers subtract half a width to get a left
    // edge. Tops are measured downwards from the parent's top.
    std::array<float, 3> columnCenters;
    float dropSize, firstDropTop, dropPitch;
    float bottleTop, bottleWidth, bottleHeight;
};

// In the game the fourth row spans 525 to 655 (30 + 3 * 165, plus 130), and the bottle necks start
// at 720 - 520 / 8 = 655, so the lowest drop ends right above them. A change to the drop size, the
// pitch or the bottle top has to keep these in step.
constexpr Geometry kGame{{574, 1024, 1474}, 130, 30, 165, 720, 300, 520};
constexpr Geometry kDemo{{530, 830, 1130}, 80, 0, 95, 300, 170, 260};

std::vector<engine::GameObject*> MakeDropRow(ui::UiParent parent, const Geometry& g, int row,
                                             const std::string& name) {
    std::vector<engine::GameObject*> drops;
    // Row 2 of the demo starts at 0 + 95 * 2 = 190.
    const float top = g.firstDropTop + g.dropPitch * static_cast<float>(row);
    for (int column = 0; column < 3; ++column) {
        const float x = g.columnCenters[static_cast<std::size_t>(column)] - g.dropSize / 2;
        auto& drop = ui::MakeImage(parent, name + "_" + kSideNames[column], {x, top, g.dropSize, g.dropSize},
                                   kJuice[column]);
        drop.SetShape(ui::Image::Shape::Ellipse);
        drop.SetRaycastTarget(false);
        // All three drops of a row exist from the start but hidden; a handler shows the one in the
        // column it wants. The vector's index is the column, so the order of the pushes matters.
        drop.gameObject().SetActive(false);
        drops.push_back(&drop.gameObject());
    }
    return drops;
}

ui::Image& MakeGlow(ui::UiParent parent, std::string name, ui::Box box, ui::Color color) {
    auto& glow = ui::MakeImage(parent, std::move(name), box, color);
    glow.SetShape(ui::Image::Shape::Ellipse);
    // The glow is larger than the bottle and must not catch the pointer.
    glow.SetRaycastTarget(false);
    glow.gameObject().SetActive(false);
    return glow;
}

// Pointers into the scene for the caller to wire up; the scene's objects are not owned here.
struct BottleParts {
    ui::Image* body = nullptr;
    engine::GameObject* light = nullptr;
    engine::GameObject* hand = nullptr;
};

// A bottle with its light and hint behind it; the hint is a ring around the bottle and a marker above.
BottleParts MakeBottle(ui::UiParent parent, const Geometry& g, int column) {
    const float center = g.columnCenters[static_cast<std::size_t>(column)];
    const float left = center - g.bottleWidth / 2;
    const std::string side = kSideNames[column];
    BottleParts parts;
    // This rectangle groups ring and marker so that one SetActive switches the whole hint. It
    // starts 140 above the bottle to leave room for the marker; the ring, 100 further down, starts
    // 40 above the bottle.
    auto& hand = ui::MakeRect(parent, "Anim_promptHand_" + side,
                              {left - 60, g.bottleTop - 140, g.bottleWidth + 120, g.bottleHeight + 180});
    auto& ring =
        ui::MakeImage(hand.gameObject(), "Ring", {0, 100, g.bottleWidth + 120, g.bottleHeight + 80}, kHint);
    ring.SetCornerRadius(g.bottleWidth / 3);
    ring.SetRaycastTarget(false);
    auto& marker =
        ui::MakeImage(hand.gameObject(), "Marker", {(g.bottleWidth + 120) / 2 - 45, 0, 90, 90}, kHint);
    marker.SetShape(ui::Image::Shape::Ellipse);
    marker.SetRaycastTarget(false);
    hand.gameObject().SetActive(false);
    parts.hand = &hand.gameObject();
    // Light and ring reach 40 below the bottle, but the shelf starts at the bottle's bottom and
    // covers that part: in the demo it is 600 - 560 = 40 high, just enough.
    parts.light = &MakeGlow(parent, "Anim_bottleLight_" + side,
                            {left - 50, g.bottleTop - 40, g.bottleWidth + 100, g.bottleHeight + 80}, kLight)
                       .gameObject();
    // The extra 10 in height makes the neck overlap the body, so no gap shows between them.
    auto& neck = ui::MakeImage(parent, "neck_" + side,
                               {center - g.bottleWidth / 6, g.bottleTop - g.bottleHeight / 8,
                                g.bottleWidth / 3, g.bottleHeight / 8 + 10},
                               kGlass);
    neck.SetRaycastTarget(false);
    // The body stays a raycast target, unlike the parts around it, because in the game it carries
    // the button.
    parts.body =
        &ui::MakeImage(parent, "bottle_" + side, {left, g.bottleTop, g.bottleWidth, g.bottleHeight}, kGlass);
    parts.body->SetCornerRadius(g.bottleWidth / 5);
    return parts;
}

// The juice fills the bottle from below; what lies under the bottle is hidden by the shelf drawn later.
engine::RectTransform& MakeJuice(ui::Image& body, const Geometry& g, int column) {
    // The bottle clips its juice, so juice pushed below the bottom does not show.
    body.gameObject().AddComponent<engine::ui::RectMask2D>();
    auto& juice =
        ui::MakeImage(body, "TR_bottleJuice", {0, 0, g.bottleWidth, g.bottleHeight}, kJuice[column]);
    juice.SetCornerRadius(g.bottleWidth / 5);
    // The juice lies over the body, so it must let taps through to the button.
    juice.SetRaycastTarget(false);
    // Anchored at the centre with the bottle's own size, the juice covers the bottle exactly at
    // position {0, 0}. The fill levels are offsets from there.
    ui::Place(*juice.rectTransform(), ui::Anchor::Center, {0, 0, g.bottleWidth, g.bottleHeight});
    return *juice.rectTransform();
}

void MakeShelf(ui::UiParent parent, const Geometry& g, float width, float height) {
    // The shelf fills what is left under the bottles, so height must be greater than the bottles'
    // bottom edge: 1376 - 1240 = 136 in the game.
    const float top = g.bottleTop + g.bottleHeight;
    ui::MakePanel(parent, "Shelf", ui::Box{0, top, width, height - top}, kShelf).SetRaycastTarget(false);
}

void BuildDrops(engine::GameObject& playArea, JuiceDropHandler& drops) {
    // The lanes are created before the drops so that they lie behind them. Each is 220 wide with a
    // corner radius of 110, which makes its ends half circles.
    for (float center : kGame.columnCenters) {
        auto& lane = ui::MakeImage(playArea, "Lane", {center - 110, 10, 220, 680}, kLane);
        lane.SetCornerRadius(110);
        lane.SetRaycastTarget(false);
    }
    drops.lt_firstRow = MakeDropRow(playArea, kGame, 0, "lt_firstRow");
    drops.lt_secondRow = MakeDropRow(playArea, kGame, 1, "lt_secondRow");
    drops.lt_thirdRow = MakeDropRow(playArea, kGame, 2, "lt_thirdRow");
    drops.lt_forthRow = MakeDropRow(playArea, kGame, 3, "lt_forthRow");
}

void BuildBottles(engine::GameObject& playArea, BottleHandler& bottles) {
    // One holder for all bottles and the shelf keeps their drawing order among themselves.
    auto& holder = ui::MakeRect(playArea, "Bottles", ui::Anchor::Stretch).gameObject();
    for (int column = 0; column < 3; ++column) {
        const auto parts = MakeBottle(holder, kGame, column);
        auto& juice = MakeJuice(*parts.body, kGame, column);
        auto& tap = parts.body->gameObject().AddComponent<ui::Button>();
        tap.SetTargetGraphic(parts.body);
        const float center = kGame.columnCenters[static_cast<std::size_t>(column)];
        // Created empty and hidden; BottleHandler sets the text each time it shows the points. The
        // box is 400 wide around the column's centre, wider than the bottle.
        auto& points = ui::MakeText(holder, std::string("Anim_additionFraction_") + kSideNames[column], "",
                                    {center - 200, kGame.bottleTop + 40, 400, 130}, 110);
        points.SetColor({1, 1, 1, 1});
        points.SetBold(true);
        points.gameObject().SetActive(false);
        // The handler has separate fields per side, so each column's parts are assigned by hand. A
        // new part needs a line in all three cases.
        switch (column) {
        case 0:
            bottles.bottle_left = &tap, bottles.TR_bottleJuice_left = &juice,
            bottles.Anim_bottleLight_left = parts.light;
            bottles.Anim_promptHand_left = parts.hand, bottles.Anim_additionFraction_left = &points;
            break;
        case 1:
            bottles.bottle_middle = &tap, bottles.TR_bottleJuice_middle = &juice;
            bottles.Anim_bottleLight_middle = parts.light, bottles.Anim_promptHand_middle = parts.hand;
            bottles.Anim_additionFraction_middle = &points;
            break;
        default:
            bottles.bottle_right = &tap, bottles.TR_bottleJuice_right = &juice,
            bottles.Anim_bottleLight_right = parts.light;
            bottles.Anim_promptHand_right = parts.hand, bottles.Anim_additionFraction_right = &points;
            break;
        }
    }
    // Four steps of a quarter bottle each, from a quarter full to full.
    const float h = kGame.bottleHeight;
    // With a height of 520 the juice is shifted down by 390, 260, 130 and 0, which leaves 130,
    // 260, 390 and 520 of it visible. Negative y is downwards here, unlike in the boxes above.
    bottles.Juice_LV1_Position = {0, -0.75f * h, 0};
    bottles.Juice_LV2_Position = {0, -0.5f * h, 0};
    bottles.Juice_LV3_Position = {0, -0.25f * h, 0};
    bottles.Juice_LV4_Position = {0, 0, 0};
    MakeShelf(holder, kGame, 2048, 1376);
}

void BuildIntroductionDemo(engine::GameObject& content, Bm01GuideIntroAnimationHandler& demo) {
    demo.lt_firstRow = MakeDropRow(content, kDemo, 0, "demo_firstRow");
    demo.lt_secondRow = MakeDropRow(content, kDemo, 1, "demo_secondRow");
    demo.lt_thirdRow = MakeDropRow(content, kDemo, 2, "demo_thirdRow");
    for (int column = 0; column < 3; ++column) {
        const auto parts = MakeBottle(content, kDemo, column);
        auto& juice = MakeJuice(*parts.body, kDemo, column);
        // The demo's juice stays at one level: shifted down by 0.6 * 260 = 156, it leaves 104, or
        // 40 percent, visible.
        juice.SetAnchoredPosition({0, -0.6f * kDemo.bottleHeight});
        // These are references to the demo's own fields, so the two assignments below store the
        // parts in the component.
        auto& light = column == 0   ? demo.Anim_bottleLight_left
                      : column == 1 ? demo.Anim_bottleLight_middle
                                    : demo.Anim_bottleLight_right;
        auto& hand = column == 0   ? demo.Anim_promptHand_left
                     : column == 1 ? demo.Anim_promptHand_middle
                                   : demo.Anim_promptHand_right;
        light = parts.light;
        hand = parts.hand;
    }
    MakeShelf(content, kDemo, 1660, 600);
}

} // namespace

void Bm01Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    // Each handler member is passed together with the function that builds its objects, so the
    // pairs must stay matched.
    auto& manager = Wiring::BuildGame<Bm01SystemUIHandler>(scene, gameData, nullptr,
                                                           &Bm01GameRuleManager::juiceDropHandler, BuildDrops,
                                                           &Bm01GameRuleManager::bottleHandler, BuildBottles);
    // The sound hangs on the drop handler's event rather than on CheckAnswer. The wiring above
    // must have set juiceDropHandler, which is dereferenced here.
    sounds.BindCorrectTo(manager.juiceDropHandler->OnJuiceDroping, manager);
}

void Bm01Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    auto layout = Wiring::GuideWithSliders(scene);
    // The demo component sits on the introduction content itself, the parent of the objects it
    // switches.
    auto& demo = layout.introductionContent->AddComponent<Bm01GuideIntroAnimationHandler>();
    BuildIntroductionDemo(*layout.introductionContent, demo);
    auto& manager = Wiring::AddGuideManager<Bm01GuideManager>(layout, scene, gameData);
    // The manager skips a null handler, so without this line the introduction page would open with
    // no demo.
    manager.bm01GuideIntroAnimationHandler = &demo;
}

} // namespace Games::BM01
