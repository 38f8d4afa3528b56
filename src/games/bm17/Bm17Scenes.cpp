/*
 * Builds the BM17 game scene and its guide in code. BuildGame lays out the frame, the instruction
 * line and a pool of hidden tile objects, then adds the rule manager and gives it the board and
 * two lists of faces. A TileData names its face only by an index into one of those lists, so their
 * order and length matter to the deal. BuildGuide passes the shared guide builder a function that
 * draws an example page with the same faces, tile size and text key as the game.
 */
#include "games/bm17/Bm17Scenes.h"

#include "framework/games/FlipTurner.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm17/Bm17GameRuleManager.h"
#include "games/bm17/Bm17GameUIHandler.h"
#include "games/bm17/Bm17GuideManager.h"
#include "games/bm17/Bm17SystemUIHandler.h"
#include "games/bm17/TilePrefab.h"
#include "services/kit/SceneText.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM17 {

using Wiring = Common::GameSceneWiring<Bm17Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr const char* kTable = Bm17Scenes::kTable;
// Canvas units. At the default board scale of 1.6 a tile covers 200 / 1.6 = 125 by 210 / 1.6 =
// 131.25 board units, so targets closer than that on both axes overlap.
constexpr float kTileWidth = 200;
constexpr float kTileHeight = 210;
constexpr float kGlyphSize = 150;
constexpr float kCornerRadius = 24;
// Canvas units per board unit, and board units a tile flies per 1/60 s, unless the asset says otherwise.
constexpr double kBoardScale = 1.6;
// At the default scale this is 50 * 1.6 = 80 canvas units per 1/60 s.
constexpr double kMoveSpeed = 50;

constexpr ui::Color kIvory{0.98f, 0.96f, 0.88f, 1};
constexpr ui::Color kBack{0.10f, 0.52f, 0.36f, 1};
constexpr ui::Color kRed{0.63f, 0.08f, 0.08f, 1};
constexpr ui::Color kGreen{0.06f, 0.37f, 0.15f, 1};
constexpr ui::Color kNavy{0.10f, 0.18f, 0.50f, 1};
constexpr ui::Color kOrange{0.50f, 0.25f, 0.01f, 1};
constexpr ui::Color kTeal{0.01f, 0.35f, 0.40f, 1};
constexpr ui::Color kPurple{0.50f, 0.16f, 0.58f, 1};

TileFace Face(std::string glyph, ui::Color ink) {
    return {{"", kIvory, ui::Image::Shape::Rectangle, kCornerRadius}, std::move(glyph), ink};
}

// Mahjong honour and flower tiles drawn as their characters; the font has no tile pictures.
std::vector<TileFace> PairFaces() {
    // Each pair of a deal takes a different face, and the top levels ask for 8 pairs, so eight
    // entries cover the largest deal. A pair tile's tileTypeIndex is the position in this list.
    return {Face("中", kRed),  Face("發", kGreen), Face("東", kNavy),   Face("南", kNavy),
            Face("西", kNavy), Face("北", kNavy),  Face("春", kOrange), Face("夏", kTeal)};
}

// Close to the pair faces in colour, with no partner on the board.
std::vector<TileFace> ConfuseFaces() {
    // Level 10 asks for 4 confuse tiles, each with its own face, so a shorter list would leave
    // that deal short.
    return {Face("秋", kOrange), Face("冬", kTeal), Face("梅", kPurple), Face("蘭", kPurple)};
}

TileFace Back() {
    return {{"", kBack, ui::Image::Shape::Rectangle, kCornerRadius}, "", kIvory};
}

// Returns the button and hands its text back through glyph, because TilePrefab needs both: the
// button for taps, the text to change the face.
ui::Button& MakeTileButton(ui::UiParent parent, std::string name, ui::Text*& glyph) {
    auto& button = ui::MakeButton(parent, std::move(name), "", {0, 0, kTileWidth, kTileHeight});
    // Anchored at the centre because TilePrefab writes board positions as anchored positions, so
    // board position (0, 0) is the middle of the board.
    ui::Place(*button.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Center,
              {0, 0, kTileWidth, kTileHeight});
    // A tile waiting its turn looks like any other; only its button is off.
    button.SetColors({.normalColor = {1, 1, 1, 1},
                      .pressedColor = {0.85f, 0.85f, 0.85f, 1},
                      .disabledColor = {1, 1, 1, 1}});
    glyph = &ui::MakeText(button, "text_face", "", {0, 0, kTileWidth, kTileHeight}, kGlyphSize);
    glyph->SetBold(true);
    // The text covers the whole button, so it must not take the taps meant for it.
    glyph->SetRaycastTarget(false);
    return button;
}

// Fills the board's pool with kPoolSize tile objects that stay hidden until SetTile gives them a
// tile. gameData may be null; the default scale and speed then apply.
void BuildBoard(engine::GameObject& playArea, Bm17GameUIHandler& board,
                const GameDataScriptableObject* gameData) {
    const auto scale =
        static_cast<float>(gameData ? gameData->DesignValue("boardScale", kBoardScale) : kBoardScale);
    const auto speed =
        static_cast<float>(gameData ? gameData->DesignValue("moveSpeed", kMoveSpeed) : kMoveSpeed);
    auto& area = ui::MakeRect(playArea, "Board", ui::Anchor::Stretch);
    ui::Stretch(area, {0, 100, 0, 0});
    for (int i = 0; i < Bm17GameUIHandler::kPoolSize; ++i) {
        ui::Text* glyph = nullptr;
        auto& button = MakeTileButton(area.gameObject(), "Tile" + std::to_string(i + 1), glyph);
        auto& tile = button.gameObject().AddComponent<TilePrefab>();
        tile.button_tile = &button;
        tile.text_face = glyph;
        tile.turner = &button.gameObject().AddComponent<Common::FlipTurner>();
        tile.tileBack = Back();
        tile.boardScale = scale;
        tile.moveSpeed = speed;
        // Has to follow the boardScale assignment, since SetLocalPosition multiplies by it to
        // place the rectangle.
        tile.SetLocalPosition(Bm17GameUIHandler::originTarget);
        button.SetInteractable(false);
        button.gameObject().SetActive(false);
        board.tilePrefabList.push_back(&tile);
    }
}

void BuildInstruction(engine::GameObject& playArea) {
    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {60, 20, 1928, 90}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
}

void BuildIntroductionExample(engine::GameObject& content) {
    // From left to right: a matching pair, a tile still face down, and two faces that do not
    // match.
    const TileFace examples[] = {Face("中", kRed), Face("中", kRed), Back(), Face("東", kNavy),
                                 Face("南", kNavy)};
    // Left edges, one for each example; the loop below indexes both arrays together, so they must
    // keep the same length. The pair spans 230 to 680 and the mismatch 1050 to 1500, which leaves
    // 50 units of the backing image free at either end (180 and 1550).
    const float xs[] = {230, 480, 730, 1050, 1300};
    // The board's colour behind them, so the ivory faces stand out from the page.
    ui::MakeImage(content, "ExampleBoard", {180, 60, 1370, 270}, GameTheme::kBackground)
        .SetRaycastTarget(false);
    for (std::size_t i = 0; i < std::size(examples); ++i) {
        auto& tile = ui::MakeImage(content, "ExampleTile" + std::to_string(i + 1),
                                   {xs[i], 90, kTileWidth, kTileHeight});
        tile.SetRaycastTarget(false);
        auto& glyph = ui::MakeText(tile, "text_face", "", {0, 0, kTileWidth, kTileHeight}, kGlyphSize);
        glyph.SetBold(true);
        examples[i].ApplyTo(tile, &glyph);
    }
    // Centred under its two tiles: 355 + 200 / 2 = 455, the middle of 230 to 680. The cross
    // follows the same rule with 1175 + 100 = 1275, the middle of 1050 to 1500. Moving the tiles
    // means moving both marks.
    auto& pair = ui::MakeText(content, "txt_examplePair", "✔", {355, 310, 200, 140}, 120);
    pair.SetColor({0.16f, 0.60f, 0.27f, 1});
    auto& mismatch = ui::MakeText(content, "txt_exampleMismatch", "✕", {1175, 310, 200, 140}, 120);
    mismatch.SetColor({0.85f, 0.15f, 0.12f, 1});
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 460, 1660, 110}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    // Bound to the same key as the game's instruction line, so the guide and the game show one
    // wording.
    Kit::SceneText::Bind(caption, {kTable, "KEY_INSTRUCTION"});
}

} // namespace

void Bm17Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    BuildInstruction(*frame.playArea);
    // The board component sits on the play area itself, while the tiles go under a child rectangle
    // that BuildBoard makes.
    auto& board = frame.playArea->AddComponent<Bm17GameUIHandler>();
    BuildBoard(*frame.playArea, board, gameData);
    auto& manager = Wiring::AddBarAndRuleManager<Bm17SystemUIHandler, Bm17GameRuleManager>(frame, scene,
                                                                                           gameData, &sounds);
    // The board's pool is already filled when the manager receives it.
    manager.bm17GameUIHandler = &board;
    manager.pairTileList = PairFaces();
    manager.confuseTileList = ConfuseFaces();
}

void Bm17Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm17GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM17
