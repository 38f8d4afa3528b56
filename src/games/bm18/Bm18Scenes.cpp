/*
 * Builds the game scene and its guide in code. BuildGame passes GameSceneWiring two builders: one
 * fills the play area with the instruction line, the board pool and the curtain, the other makes
 * the answer row. What they create is stored in the effect handler and the UI handler for use
 * during play. Boards, example cards and answer buttons share MakeFruitFace, and the number of a
 * FruitType value serves as the index into the colours, pictures, buttons and fault marks. Boards,
 * buttons, marks and curtain all start inactive.
 */
#include "games/bm18/Bm18Scenes.h"

#include "framework/games/FlipTurner.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm18/Bm18GameEffectHandler.h"
#include "games/bm18/Bm18GameRuleManager.h"
#include "games/bm18/Bm18GameUIHandler.h"
#include "games/bm18/Bm18GuideManager.h"
#include "games/bm18/Bm18SystemUIHandler.h"
#include "games/bm18/FruitBoardGameObject.h"
#include "services/kit/SceneText.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <array>
#include <string>

namespace Games::BM18 {

using Wiring = Common::GameSceneWiring<Bm18Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;
using Common::Picture;

namespace {

constexpr const char* kTable = Bm18Scenes::kTable;
// Sizes unless the asset says otherwise: the front board's side and how far a board slides each way.
constexpr double kBoardSize = 160;
constexpr double kMoveOffset = 200;
constexpr float kButtonWidth = 290, kButtonHeight = 210;
constexpr ui::Color kCardColor{0.99f, 0.97f, 0.90f, 1};
constexpr ui::Color kInk{0.10f, 0.10f, 0.12f, 1};

// In FruitType order: apple, lemon, peach, watermelon, pumpkin, pawpaw.
constexpr std::array<ui::Color, kFruitTypeCount> kFruitColors{{{0.86f, 0.12f, 0.12f, 1},
                                                               {1.00f, 0.86f, 0.10f, 1},
                                                               {1.00f, 0.62f, 0.70f, 1},
                                                               {0.10f, 0.55f, 0.22f, 1},
                                                               {0.95f, 0.50f, 0.05f, 1},
                                                               {0.62f, 0.78f, 0.18f, 1}}};

// The index is not checked, so fruit must lie between 0 and kFruitTypeCount - 1.
Picture FruitPicture(int fruit) {
    return {"", kFruitColors[static_cast<std::size_t>(fruit)], ui::Image::Shape::Ellipse};
}

// A fruit stand-in: the coloured shape above its name.
void MakeFruitFace(ui::UiParent parent, float width, float height, float nameSize, ui::Image*& shape,
                   engine::LocalizeStringEvent*& name) {
    // The shape runs from 3% to 35% of the height and the name from 36% to 99%, so the two never
    // overlap. On a board of 160 the shape is 51.2 across with its left edge at 54.4, and the name
    // fills 57.6 to 158.4.
    const float diameter = height * 0.32f;
    shape =
        &ui::MakeImage(parent, "image_fruit", {(width - diameter) / 2, height * 0.03f, diameter, diameter});
    // The face lies on top of an answer button, so neither the shape nor the name may catch the
    // press meant for the button.
    shape->SetRaycastTarget(false);
    auto& text =
        ui::MakeText(parent, "text_fruitName", "", {0, height * 0.36f, width, height * 0.63f}, nameSize);
    text.SetColor(kInk);
    text.SetRaycastTarget(false);
    // Apple is only a starting entry. The answer row and the example cards set their own right
    // after this call, and a pooled board gets its entry in SetUI. The component is fetched after
    // Bind, since the text has to be bound first.
    Kit::SceneText::Bind(text, {kTable, FruitNameEntry(FruitType::Apple)});
    name = text.gameObject().GetComponent<engine::LocalizeStringEvent>();
}

// The outer rect carries the position and the layer's scale, while the card inside it carries the
// turn, so a fall leaves the slide and the scale alone.
FruitBoardGameObject& MakeBoard(ui::UiParent area, int index, float size, float moveOffset) {
    auto& rect =
        ui::MakeRect(area, "FruitBoard" + std::to_string(index + 1), ui::Anchor::Center, {0, 0, size, size});
    auto& board = rect.gameObject().AddComponent<FruitBoardGameObject>();
    auto& card = ui::MakeImage(rect.gameObject(), "image_fruitBoard", {0, 0, size, size}, kCardColor);
    card.SetCornerRadius(size / 8);
    card.SetRaycastTarget(false);
    board.image_fruitBoard = &card;
    board.turner = &card.gameObject().AddComponent<Common::FlipTurner>();
    // A turn about X tips the card over its horizontal middle line.
    board.turner->axis = Common::FlipTurner::Axis::X;
    // The name is a quarter of the board's side, 40 on a board of 160, but never below the theme's
    // smallest text size.
    MakeFruitFace(card.gameObject(), size, size, std::max(size * 0.25f, ui::UiTheme::kMinTextSize),
                  board.image_fruit, board.text_fruitName);
    // Every layer at full size: a smaller back board would shrink its name below a readable size. The
    // layers still read by their drawing order.
    board.boardScale = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    board.moveOffset = moveOffset;
    // SetUI looks pictures up by the fruit's number, so they must go in by ascending index.
    for (int fruit = 0; fruit < kFruitTypeCount; ++fruit)
        board.fruitBaords.push_back(FruitPicture(fruit));
    // A pooled board stays hidden until SetUI activates it; SetDefault hides it again.
    rect.gameObject().SetActive(false);
    return board;
}

// Without a settings asset the constants above apply. The same size and offset go to the boards
// and to the effect handler, so that placement reckons with the boards as they are drawn.
void BuildBoards(engine::GameObject& playArea, Bm18GameEffectHandler& effect,
                 const GameDataScriptableObject* data) {
    const auto size = static_cast<float>(data ? data->DesignValue("boardSize", kBoardSize) : kBoardSize);
    const auto offset = static_cast<float>(data ? data->DesignValue("moveOffset", kMoveOffset) : kMoveOffset);
    auto& area = ui::MakeRect(playArea, "BoardArea", {50, 100, 1948, 1010});
    effect.canvasRect = &area;
    // A frame's step past a bound before the board turns.
    constexpr float kOvershoot = 4;
    // Update turns a board only once it has passed its bound, so the handler gets 204 where the
    // boards themselves have 200. The 4 units cover one frame's step up to a speed of 240 units a
    // second at 60 frames a second.
    effect.sizes = {size, offset + kOvershoot};
    for (int i = 0; i < Bm18GameEffectHandler::kPoolSize; ++i)
        effect.fruitBaordsPool.push_back(&MakeBoard(area.gameObject(), i, size, offset));
    // The curtain reaches 50 units past the board area on the left and right and 10 above and
    // below. It starts fully transparent as well as inactive.
    auto& curtain = ui::MakeImage(playArea, "curtainEffect", {0, 90, 2048, 1030}, GameTheme::kBackground);
    curtain.SetRaycastTarget(false);
    curtain.SetColor({GameTheme::kBackground.r, GameTheme::kBackground.g, GameTheme::kBackground.b, 0});
    curtain.gameObject().SetActive(false);
    effect.curtainEffect = &curtain;
}

// Each pass adds one button and its own fault mark, which keeps both lists the same length and in
// FruitType order.
void BuildAnswerRow(engine::GameObject& playArea, Bm18GameUIHandler& view) {
    auto& row = ui::MakeHorizontalLayout(playArea, "AnswerButtons", {0, 1130, 2048, 220}, 24);
    // Centring matters because the number of shown buttons varies: two take 290 + 24 + 290 = 604
    // of the row's 2048 units, all six take 1860.
    row.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    for (int fruit = 0; fruit < kFruitTypeCount; ++fruit) {
        auto& button = ui::MakeButton(row.gameObject(), "button_answer" + std::to_string(fruit + 1), "",
                                      {0, 0, kButtonWidth, kButtonHeight});
        ui::Image* shape = nullptr;
        engine::LocalizeStringEvent* name = nullptr;
        MakeFruitFace(button.gameObject(), kButtonWidth, kButtonHeight, 46, shape, name);
        FruitPicture(fruit).ApplyTo(*shape);
        name->SetEntry(FruitNameEntry(static_cast<FruitType>(fruit)));
        if (auto* image = button.gameObject().GetComponent<ui::Image>()) {
            image->SetColor(kCardColor);
            image->SetCornerRadius(28);
        }
        // The mark covers the whole button, so it must let presses through to the button beneath
        // while it shows.
        auto& fault =
            ui::MakeText(button.gameObject(), "faultPrompt", "✕", {0, 0, kButtonWidth, kButtonHeight}, 200);
        fault.SetColor({0.90f, 0.12f, 0.10f, 1});
        fault.SetBold(true);
        fault.SetRaycastTarget(false);
        fault.gameObject().SetActive(false);
        button.gameObject().SetActive(false);
        view.answerButtons.push_back(&button);
        view.faultPrompts.push_back(&fault.gameObject());
    }
}

// The line ends at y 100, where the board area begins.
void BuildInstruction(engine::GameObject& playArea) {
    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {60, 10, 1928, 90}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
}

// The cards are plain images without a FruitBoardGameObject, so they neither slide nor fall.
void BuildIntroductionExample(engine::GameObject& content) {
    // Three apples, two lemons and a peach: the apple is the answer.
    const FruitType boards[] = {FruitType::Apple, FruitType::Lemon, FruitType::Apple,
                                FruitType::Peach, FruitType::Lemon, FruitType::Apple};
    // The play area's colour behind them, so the light boards stand out from the page.
    ui::MakeImage(content, "ExampleArea", {110, 100, 1440, 300}, GameTheme::kBackground)
        .SetRaycastTarget(false);
    // Cards 190 wide at steps of 230 leave gaps of 40. The last spans x 1300 to 1490, and the
    // lower ones end at y 380, all inside the example area, which ends at 1550 and 400.
    for (std::size_t i = 0; i < std::size(boards); ++i) {
        auto& card = ui::MakeImage(
            content, "ExampleBoard" + std::to_string(i + 1),
            {150 + static_cast<float>(i) * 230, 120 + static_cast<float>(i % 2) * 70, 190, 190}, kCardColor);
        card.SetCornerRadius(24);
        card.SetRaycastTarget(false);
        ui::Image* shape = nullptr;
        engine::LocalizeStringEvent* name = nullptr;
        MakeFruitFace(card.gameObject(), 190, 190, 36, shape, name);
        FruitPicture(static_cast<int>(boards[i])).ApplyTo(*shape);
        name->SetEntry(FruitNameEntry(boards[i]));
    }
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 420, 1660, 110}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {kTable, "KEY_EXAMPLE"});
}

} // namespace

// When the caller passes no sounds, the reference is bound to a temporary that lives only for the
// call, so the pointer handed on is good only that long.
void Bm18Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    // The wiring calls a builder with just the play area and the handler, so the settings asset
    // travels in the capture.
    const auto buildBoards = [gameData](engine::GameObject& playArea, Bm18GameEffectHandler& effect) {
        BuildInstruction(playArea);
        BuildBoards(playArea, effect, gameData);
    };
    Wiring::BuildGame<Bm18SystemUIHandler>(scene, gameData, &sounds,
                                           &Bm18GameRuleManager::bm18GameEffectHandler, buildBoards,
                                           &Bm18GameRuleManager::bm18GameUIHandler, BuildAnswerRow);
}

void Bm18Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm18GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM18
