/*
 * Builds the game and guide scenes in code and hands the created objects to the handlers through
 * their public fields. BuildGame and BuildGuide pass BuildSky, BuildAnswerButtons and
 * BuildDemonstration to the shared wiring, and these use the same small makers for balloons,
 * skies, shape faces and hint markers. Lists that belong to shapes are filled in kAllShapeTypes
 * order, because the handlers index them by shape value.
 */
#include "games/bm09/Bm09Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm09/Ballon.h"
#include "games/bm09/Bm09GameEffectHandler.h"
#include "games/bm09/Bm09GameRuleManager.h"
#include "games/bm09/Bm09GameUIHandler.h"
#include "games/bm09/Bm09GuideManager.h"
#include "games/bm09/Bm09SystemUIHandler.h"
#include "services/kit/SceneText.h"
#include "services/kit/ScreenMargin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>
#include <vector>

namespace Games::BM09 {

using Wiring = Common::GameSceneWiring<Bm09Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;
using Common::Picture;

namespace {

constexpr const char* kTable = Bm09Scenes::kTable;
// What remains of a height of 1536 once the bar is taken off; the sky fills it and the banner is
// centred in it.
constexpr float kPlayHeight = 1536 - GameTheme::kBarHeight;
constexpr float kSkyWidth = 1600;
constexpr float kBallonWidth = 200;
constexpr float kBallonHeight = 250;
constexpr float kSymbolSize = 130;
constexpr ui::Color kInk{0.08f, 0.08f, 0.10f, 1};
constexpr ui::Color kString{0.85f, 0.87f, 0.90f, 1};
constexpr ui::Color kHint{1.0f, 0.92f, 0.35f, 1};
// Guide balloons rise in sky units per speed unit.
constexpr float kGuideUnitLength = 190;

Picture BallonPicture(ui::Color color) {
    return {"", color, ui::Image::Shape::Ellipse};
}

// Calm pale colours for ordinary balloons; the marked look is a bright yellow with no rival.
std::vector<Picture> OrdinaryLooks() {
    return {BallonPicture({0.56f, 0.79f, 0.98f, 1}), BallonPicture({0.65f, 0.84f, 0.65f, 1}),
            BallonPicture({0.81f, 0.58f, 0.85f, 1})};
}

// A single look for all marked balloons: the colour tells the player which balloon to read, while
// its shape must still be recognised from the symbol.
std::vector<Picture> MarkedLooks() {
    return {BallonPicture({1.0f, 0.84f, 0.0f, 1})};
}

// Every size is multiplied by scale, the font included, so the proportions hold: at 0.7 the body
// is 140 by 175 and the string 63 long.
Ballon& MakeBallon(ui::UiParent sky, std::string name, float skyHeight, float unitLength, float scale) {
    const float w = kBallonWidth * scale, h = kBallonHeight * scale;
    auto& rect = ui::MakeRect(sky, std::move(name), ui::Anchor::Center);
    // The rectangle covers body and string together, 200 by 340 at scale 1.
    ui::Place(rect, ui::Anchor::Center, {0, 0, w, h + 90 * scale});
    auto& object = rect.gameObject();
    auto& balloon = object.AddComponent<Ballon>();
    // Starts where the body ends and is centred under it: at scale 1 it is 6 wide with its left
    // edge at 97, so its middle falls on 100, half the body's width.
    auto& string = ui::MakeImage(object, "String", {w / 2 - 3 * scale, h, 6 * scale, 90 * scale}, kString);
    string.SetRaycastTarget(false);
    auto& body = ui::MakeImage(object, "Image_Ballon", {0, 0, w, h});
    body.SetRaycastTarget(false);
    balloon.Image_Ballon = &body;
    auto& symbol = ui::MakeText(body, "Text_Shape", "", {0, 0, w, h}, kSymbolSize * scale);
    symbol.SetColor(kInk);
    balloon.Text_Shape = &symbol;
    // All three shapes share the same pale looks, so the colour of an ordinary balloon gives no
    // clue to its shape.
    balloon.heartShapes = balloon.starShapes = balloon.ballonShapes = OrdinaryLooks();
    balloon.heartShapes_answer = balloon.starShapes_answer = balloon.ballonShapes_answer = MarkedLooks();
    balloon.skyHeight = skyHeight;
    balloon.unitLength = unitLength;
    // Created inactive, so a pool balloon that the current topic does not need stays out of sight.
    object.SetActive(false);
    return balloon;
}

engine::RectTransform& MakeSky(ui::UiParent parent, ui::Box box) {
    auto& sky = ui::MakeRect(parent, "Sky", box);
    // Clips the balloons to the sky's rectangle, so one that is partly or wholly outside it does
    // not draw over the rest of the screen.
    sky.gameObject().AddComponent<ui::RectMask2D>();
    return sky;
}

// A shape as the balloons wear it: a pale balloon with the shape's mark.
void MakeShapeFace(ui::UiParent parent, ShapeType shape, ui::Box box) {
    auto& face = ui::MakeImage(parent, "Face", box, {0.56f, 0.79f, 0.98f, 1});
    face.SetShape(ui::Image::Shape::Ellipse);
    // The face lies on top of a button in the game scene; without this it would catch the taps
    // meant for the button.
    face.SetRaycastTarget(false);
    // The font follows the height of the face: 230 gives 126.5 in the game, 155 gives 85.25 in the
    // guide.
    auto& symbol = ui::MakeText(face, "Symbol", ShapeSymbol(shape), {0, 0, box.w, box.h}, box.h * 0.55f);
    symbol.SetColor(kInk);
}

engine::GameObject& MakeHintMarker(ui::UiParent parent, ui::Box box) {
    // Reaches 24 units beyond the box on each side, so a 300 by 300 button gets a marker of 348 by
    // 348.
    auto& marker = ui::MakeImage(parent, "Prompt", {box.x - 24, box.y - 24, box.w + 48, box.h + 48}, kHint);
    marker.SetCornerRadius(40);
    marker.SetRaycastTarget(false);
    marker.gameObject().SetActive(false);
    return marker.gameObject();
}

void BuildAnswerButtons(engine::GameObject& playArea, Bm09GameUIHandler& view) {
    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "",
                     Kit::ScreenMargin::Inside({kSkyWidth + 24, 20, 448, 200}, {0, GameTheme::kBarHeight}),
                     GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
    // Position i in both lists must be the shape of value i, since the UI handler finds the
    // button's answer and the hint by that index.
    for (std::size_t i = 0; i < kAllShapeTypes.size(); ++i) {
        const ShapeType shape = kAllShapeTypes[i];
        // The buttons start at 270, 630 and 990, which leaves 60 units between them, enough for
        // the 24-unit rims of two neighbouring markers.
        const ui::Box box{kSkyWidth + 74, 270 + static_cast<float>(i) * 360, 300, 300};
        // Made before its button, so that the button covers the middle and the marker shows as a
        // frame.
        view.Prompts.push_back(&MakeHintMarker(playArea, box));
        auto& button = ui::MakeButton(playArea, "btn_" + ShapeTypeName(shape), "", box);
        button.gameObject().GetComponent<ui::Image>()->SetColor(GameTheme::kCard);
        button.gameObject().GetComponent<ui::Image>()->SetCornerRadius(40);
        MakeShapeFace(button, shape, {60, 30, 180, 230});
        view.answerButtons.push_back(&button);
    }
}

void BuildSky(engine::GameObject& playArea, Bm09GameEffectHandler& effect) {
    auto& sky = MakeSky(playArea, {0, 0, kSkyWidth, kPlayHeight});
    // The pool of 8 equals the balloon count of level 6, the largest topic, so no balloon of a
    // topic is left without an object.
    for (std::size_t i = 0; i < Bm09GameEffectHandler::kMinimumPool; ++i)
        effect.ballons.push_back(&MakeBallon(sky, "Ballon" + std::to_string(i + 1), kPlayHeight, 1, 1));
    // Half of 340 is taken off the middle of the sky on both axes, which centres the banner;
    // horizontally it starts at 630.
    auto& banner =
        ui::MakeImage(playArea, "answerPrompt", {kSkyWidth / 2 - 170, kPlayHeight / 2 - 170, 340, 340});
    banner.SetRaycastTarget(false);
    banner.gameObject().SetActive(false);
    effect.answerPrompt = &banner;
    effect.correct = {"game_correct", {1, 1, 1, 1}};
    effect.fault = {"game_fault", {1, 1, 1, 1}};
}

void BuildDemonstration(engine::GameObject& content, Bm09GuideManager& manager) {
    constexpr float kDemoSkyWidth = 1100, kDemoSkyHeight = 600;
    auto& sky = MakeSky(content, {0, 0, kDemoSkyWidth, kDemoSkyHeight});
    ui::MakePanel(sky, "SkyBackground", ui::Anchor::Stretch, GameTheme::kBackground).SetRaycastTarget(false);
    // Three balloons match the count of a level-1 topic, the one the guide launches. With the
    // guide's speeds of 1 to 1.5, the unit length of 190 gives 190 to 285 sky units per second;
    // the game passes 1 because its speeds are already in sky units.
    for (int i = 0; i < 3; ++i)
        manager.ballons.push_back(
            &MakeBallon(sky, "DemoBallon" + std::to_string(i + 1), kDemoSkyHeight, kGuideUnitLength, 0.7f));
    manager.answerImage_default = {"", GameTheme::kQuiet, ui::Image::Shape::Rectangle, 30};
    manager.answerImage_light = {"", {1.0f, 0.74f, 0.10f, 1}, ui::Image::Shape::Rectangle, 30};
    for (std::size_t i = 0; i < kAllShapeTypes.size(); ++i) {
        // A step of 195 leaves 20 units between rows of 175, and the last row ends at 585, within
        // the demonstration's height of 600.
        const ui::Box box{1250, 20 + static_cast<float>(i) * 195, 300, 175};
        manager.answerPromptGameObjects.push_back(&MakeHintMarker(content, box));
        auto& background = ui::MakeImage(content, "answerImageBackground", box);
        background.SetRaycastTarget(false);
        // Applied here as well, so the rows look unlit before the first pass of the demonstration.
        manager.answerImage_default.ApplyTo(background);
        MakeShapeFace(background, kAllShapeTypes[i], {90, 10, 120, 155});
        manager.answerImageBackgrounds.push_back(&background);
    }
}

} // namespace

void Bm09Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    // Each member pointer names the rule manager's field for a handler and is followed by the
    // function that builds what this handler controls.
    Wiring::BuildGame<Bm09SystemUIHandler>(scene, gameData, &sounds,
                                           &Bm09GameRuleManager::bm09GameEffectHandler, BuildSky,
                                           &Bm09GameRuleManager::bm09GameUIHandler, BuildAnswerButtons);
}

void Bm09Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuide<Bm09GuideManager>(scene, gameData, BuildDemonstration);
}

} // namespace Games::BM09
