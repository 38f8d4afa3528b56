/*
 * Builds BM10's game and guide scenes in code. BuildGame puts the effect and UI handlers on the
 * play area, has BuildGrid and BuildSidePanel create the widgets and store pointers to them in
 * those handlers, and then hands both to the rule manager. Cell sizes are worked out per level
 * from the grid area and the UI handler's own spacing constants, so the board that SetUI sizes
 * with the same constants fits that area. The guide scene gets a still example grid in the same
 * colours.
 */
#include "games/bm10/Bm10Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm10/Bm10GameEffectHandler.h"
#include "games/bm10/Bm10GameRuleManager.h"
#include "games/bm10/Bm10GameUIHandler.h"
#include "games/bm10/Bm10GuideManager.h"
#include "games/bm10/Bm10SystemUIHandler.h"
#include "games/bm10/Bm10Texts.h"
#include "games/bm10/TopicData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Games::BM10 {

using Wiring = Common::GameSceneWiring<Bm10Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;
using Common::Picture;

namespace {

// The live grid and the guide's example share the cell, block and board colours, so a change here
// reaches both.
constexpr ui::Color kCell{0.93f, 0.93f, 0.95f, 1};
constexpr ui::Color kBlock{0.96f, 0.55f, 0.13f, 1};
constexpr ui::Color kBoard{0.24f, 0.31f, 0.42f, 1};
constexpr ui::Color kHint{1.0f, 0.92f, 0.35f, 1};
constexpr ui::Color kInk{0.08f, 0.08f, 0.10f, 1};
constexpr ui::Color kQuietText{0.80f, 0.84f, 0.90f, 1};
// Ends at x = 60 + 1380 = 1440, 40 short of the side panel at 1480. The grid, the marks and the
// cell sizes all depend on this box.
constexpr ui::Box kGridArea{60, 40, 1380, 1296};
constexpr float kLargestCell = 300;

// The largest cell that lets a level's grid fit the area with its board margin.
float CellSizeFor(int level) {
    // Only the column and row counts are wanted, so a constant key stands in for the random draw
    // and the chosen blocks go unread.
    const TopicData row(level, [] { return 0; });
    const float columns = static_cast<float>(row.columnCount), rows = static_cast<float>(row.rowCount());
    const float gap = Bm10GameUIHandler::kCellSpacing, margin = 2 * Bm10GameUIHandler::kBoardPadding;
    // Margin and gaps come off before the division. Level 9 has 7 columns and 6 rows: (1380 - 80 -
    // 120) / 7 = 168.57 by width, (1296 - 80 - 100) / 6 = 186 by height, so its cells are 168.
    // Level 1 could take 598 and is held to kLargestCell.
    const float byWidth = (kGridArea.w - margin - (columns - 1) * gap) / columns;
    const float byHeight = (kGridArea.h - margin - (rows - 1) * gap) / rows;
    // Rounded down, since rounding up could push the board past the area.
    return std::floor(std::min({kLargestCell, byWidth, byHeight}));
}

// Entry i belongs to level i + 1, which is how BoardFor indexes the list.
std::vector<LevelBoard> LevelBoards() {
    std::vector<LevelBoard> boards;
    for (int level = 1; level <= TopicData::kLevelCount; ++level)
        boards.push_back({Picture{"", kBoard, ui::Image::Shape::Rectangle, 36}, CellSizeFor(level)});
    return boards;
}

void BuildGrid(engine::GameObject& play, Bm10GameUIHandler& view) {
    // Turns the centre of kGridArea into an offset from the parent's centre; cx is 60 + 690 - 1024
    // = -274. The board is placed by its centre so that it stays round the grid whatever size
    // SetUI gives it.
    const float cx = kGridArea.x + kGridArea.w / 2 - 1024,
                cy = kGridArea.y + kGridArea.h / 2 - (1536 - GameTheme::kBarHeight) / 2;
    auto& board = ui::MakeImage(play, "image_answerButtonsBackground", {0, 0, 100, 100}, kBoard);
    ui::Place(*board.rectTransform(), ui::Anchor::Center, {cx, cy, 100, 100});
    board.SetRaycastTarget(false);
    view.image_answerButtonsBackground = &board;
    view.levelTopicBackgrounds = LevelBoards();

    // The cell size of 160 and the 2 columns hold only until SetUI sets the topic's own values.
    auto& grid = ui::MakeGrid(play, "answerButtons", kGridArea, {160, 160},
                              {Bm10GameUIHandler::kCellSpacing, Bm10GameUIHandler::kCellSpacing}, 2);
    // Keeps a grid smaller than the area centred, on the same point as the board.
    grid.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    view.answerButtonsGridLayoutGroup = &grid;
    view.answerButton_default = {"", kCell, ui::Image::Shape::Rectangle, 24};
    view.answerButton_correct = {"", kBlock, ui::Image::Shape::Rectangle, 24};
    // The pool is built once and starts hidden; SetUI switches on as many cells as the topic has.
    // It must hold the largest row of the level table, 42 cells. Names count from 1 but indices
    // from 0, so "answerButton1" answers 0.
    for (int i = 0; i < Bm10Scenes::kCellPool; ++i) {
        auto& cell = ui::MakeButton(grid, "answerButton" + std::to_string(i + 1), "", {0, 0, 160, 160});
        view.answerButton_default.ApplyTo(*cell.gameObject().GetComponent<ui::Image>());
        view.answerButtons.push_back(&cell);
        cell.gameObject().SetActive(false);
    }

    // The marks share the grid's rectangle, so a cell's local position places them.
    auto& marks = ui::MakeRect(play, "Marks", kGridArea);
    auto& hint = ui::MakeImage(marks, "gameObject_prompt", {0, 0, 110, 110}, kHint);
    hint.SetShape(ui::Image::Shape::Ellipse);
    hint.SetRaycastTarget(false);
    auto& arrow = ui::MakeText(hint, "Arrow", "▲", {0, 0, 110, 110}, 70);
    arrow.SetColor(kInk);
    view.gameObject_prompt = &hint.gameObject();
    auto& fault =
        ui::MakeImage(marks, "gameObject_faultPrompt", {0, 0, 130, 130}, {1, 1, 1, 1}, "game_fault");
    // This mark is laid over a cell, where a raycast target could take the taps meant for the
    // button.
    fault.SetRaycastTarget(false);
    view.gameObject_faultPrompt = &fault.gameObject();
}

void BuildSidePanel(engine::GameObject& play, Bm10GameUIHandler& view, Bm10GameEffectHandler& effect) {
    constexpr float x = 1480, w = 530;
    auto& prompt = ui::MakeText(play, "Text_Prompt", "", {x, 60, w, 440}, 68);
    prompt.SetColor(GameTheme::kOnDark);
    view.Text_Prompt = &prompt;
    // Centred in the column: x = 1480 + 265 - 140 = 1605, so 125 is left on either side of the 280
    // wide picture.
    auto& banner =
        ui::MakeImage(play, "answerPrompt", {x + w / 2 - 140, 560, 280, 280}, {1, 1, 1, 1}, "game_correct");
    banner.SetRaycastTarget(false);
    effect.answerPrompt = &banner;
    auto& points = ui::MakeText(play, "text_fraction", "", {x, 860, w, 150}, 110);
    points.SetColor(kHint);
    effect.text_fraction = &points;
    auto& context = ui::MakeText(play, "text_promptContext", "", {x, 1060, w, 260}, 48);
    context.SetColor(kQuietText);
    effect.text_promptContext = &context;
    // Comes last, when the effect handler's three pointers are set.
    effect.OffAnswerCorrectEffect();
}

// A small still example of a topic: a 3 x 3 grid with three blocks.
void BuildExample(engine::GameObject& content) {
    constexpr float cell = 150, gap = 16;
    // Centres three cells and two gaps in a 1660 x 600 space: left = (1660 - 450 - 32) / 2 = 589
    // and top = 59.
    constexpr float left = (1660 - 3 * cell - 2 * gap) / 2, top = (600 - 3 * cell - 2 * gap) / 2;
    auto& board =
        ui::MakeImage(content, "ExampleBoard",
                      {left - 30, top - 30, 3 * cell + 2 * gap + 60, 3 * cell + 2 * gap + 60}, kBoard);
    board.SetCornerRadius(30);
    board.SetRaycastTarget(false);
    for (int i = 0; i < 9; ++i) {
        // Cells count along the rows, so 1, 3 and 8 are top middle, middle left and bottom right.
        const bool block = i == 1 || i == 3 || i == 8;
        auto& image = ui::MakeImage(content, "ExampleCell" + std::to_string(i + 1),
                                    {left + static_cast<float>(i % 3) * (cell + gap),
                                     top + static_cast<float>(i / 3) * (cell + gap), cell, cell},
                                    block ? kBlock : kCell);
        image.SetCornerRadius(20);
        image.SetRaycastTarget(false);
    }
}

} // namespace

void Bm10Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& play = *frame.playArea;
    auto& effect = play.AddComponent<Bm10GameEffectHandler>();
    auto& view = play.AddComponent<Bm10GameUIHandler>();
    BuildGrid(play, view);
    BuildSidePanel(play, view, effect);
    // sounds is passed by address and may be the temporary made by the default argument, so the
    // pointer must not be kept beyond this call.
    auto& manager = Wiring::AddBarAndRuleManager<Bm10SystemUIHandler, Bm10GameRuleManager>(frame, scene,
                                                                                           gameData, &sounds);
    manager.bm10GameUIHandler = &view;
    manager.bm10GameEffectHandler = &effect;
}

void Bm10Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm10GuideManager>(scene, gameData, BuildExample);
}

} // namespace Games::BM10
