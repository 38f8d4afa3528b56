/*
 * Builds the BM16 game scene, with its board of holes and its hit statistics, and the guide's
 * introduction example. Both scenes draw gophers from the same ellipses and colours through
 * MakeDecoration and MakeFace. Each hole is assembled by MakeHole, which stores the parts in a
 * HolePrefab, and the board lists the holes in index order. The rule manager is added last and
 * then linked to the board.
 */
#include "games/bm16/Bm16Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm16/Bm16GameRuleManager.h"
#include "games/bm16/Bm16GameUIHandler.h"
#include "games/bm16/Bm16GuideManager.h"
#include "games/bm16/Bm16SystemUIHandler.h"
#include "games/bm16/HolePrefab.h"
#include "services/kit/SceneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM16 {

using Wiring = Common::GameSceneWiring<Bm16Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;
using Common::Picture;

namespace {

constexpr const char* kTable = Bm16Scenes::kTable;
constexpr int kColumns = 4;
constexpr float kHoleWidth = 360;
constexpr float kHoleHeight = 330;
// The cell is the spacing of the grid and the hole the box drawn in it, which leaves 80 between
// columns and 50 between rows.
constexpr float kCellWidth = 440;
constexpr float kCellHeight = 380;
constexpr float kGopherWidth = 190;
constexpr float kGopherHeight = 208;
constexpr ui::Color kDemon{0.86f, 0.18f, 0.16f, 1};
constexpr ui::Color kAngel{0.99f, 0.97f, 0.88f, 1};
constexpr ui::Color kHalo{1.0f, 0.84f, 0.0f, 1};
constexpr ui::Color kInk{0.08f, 0.08f, 0.10f, 1};

Picture Body(ui::Color color) {
    return {"", color, ui::Image::Shape::Ellipse};
}

// Decorations ignore raycasts, so a press on an eye or the halo still reaches the gopher button
// beneath.
ui::Image& MakeDecoration(ui::UiParent parent, std::string name, ui::Box box, ui::Color color) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetShape(ui::Image::Shape::Ellipse);
    image.SetRaycastTarget(false);
    return image;
}

// A gopher face: two eyes, and a halo that the hole shows for an angel.
engine::GameObject& MakeFace(ui::UiParent gopher) {
    // Positions are relative to a gopher 190 wide: the eyes are centred at 65 and 125 and the halo
    // at 95, so the face is symmetric. Changing kGopherWidth means moving them too.
    MakeDecoration(gopher, "EyeLeft", {50, 70, 30, 40}, kInk);
    MakeDecoration(gopher, "EyeRight", {110, 70, 30, 40}, kInk);
    auto& halo = MakeDecoration(gopher, "Halo", {45, -2, 100, 30}, kHalo);
    halo.gameObject().SetActive(false);
    return halo.gameObject();
}

HolePrefab& MakeHole(ui::UiParent board, int index, ui::Box box) {
    auto& object = ui::MakeRect(board, "Hole" + std::to_string(index + 1), box).gameObject();
    auto& hole = object.AddComponent<HolePrefab>();
    MakeDecoration(object, "Pit", {0, box.h - 110, box.w, 110}, {0.03f, 0.04f, 0.06f, 1});
    // The window hides a lowered gopher. For a hole of 360 by 330 it starts at x 75, is 210 wide
    // and ends at y 275, halfway down the pit that begins at 220, so the gopher seems to come out
    // of the pit.
    auto& window =
        ui::MakeRect(object, "Window", {(box.w - kGopherWidth) / 2 - 10, 0, kGopherWidth + 20, box.h - 55});
    window.gameObject().AddComponent<ui::RectMask2D>();

    auto& gopher = ui::MakeButton(window, "button_gophers", "", {0, 0, kGopherWidth, kGopherHeight});
    // Anchored to the window's bottom, so the offset set next counts from there; kDownY is the
    // lowered position a gopher starts from.
    ui::Place(*gopher.gameObject().GetComponent<engine::RectTransform>(), ui::Anchor::Bottom,
              {0, 0, kGopherWidth, kGopherHeight});
    gopher.gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, HolePrefab::kDownY});
    hole.halo = &MakeFace(gopher);
    hole.button_gophers = &gopher;
    hole.demon_gophers_default = Body(kDemon);
    hole.demon_gophers_hit = Body({0.45f, 0.10f, 0.10f, 1});
    hole.angel_gophers_default = Body(kAngel);
    hole.angel_gophers_hit = Body({0.60f, 0.60f, 0.62f, 1});
    // Relies on MakeButton putting an Image on the button's own object, since the pointer is used
    // without a check.
    hole.demon_gophers_default.ApplyTo(*gopher.gameObject().GetComponent<ui::Image>());

    // A child of the hole and not of the window, so the mask does not cut the mark.
    auto& fault = ui::MakeText(object, "gameObject_fault", "✕", {0, 0, box.w, box.h - 60}, 240);
    fault.SetColor({1.0f, 0.25f, 0.2f, 1});
    fault.SetBold(true);
    fault.gameObject().SetActive(false);
    hole.gameObject_fault = &fault.gameObject();

    // Centred on the hole, from 90 to 270 of 360, and reaching 20 above its top edge.
    auto& badge = ui::MakeImage(object, "image_fraction", {box.w / 2 - 90, -20, 180, 100});
    badge.SetRaycastTarget(false);
    auto& points = ui::MakeText(badge, "Text_fraction", "", {0, 0, 180, 100}, 72);
    points.SetColor(kInk);
    points.SetBold(true);
    hole.text_fraction = &points;
    hole.image_fraction = &badge;
    // The three looks deepen from pale yellow to orange as the points rise.
    hole.fraction_fivePoints = {"", {1.0f, 0.92f, 0.55f, 1}, ui::Image::Shape::Rectangle, 30};
    hole.fraction_tenPoints = {"", {1.0f, 0.80f, 0.25f, 1}, ui::Image::Shape::Rectangle, 30};
    hole.fraction_twentyPoints = {"", {1.0f, 0.62f, 0.10f, 1}, ui::Image::Shape::Rectangle, 30};
    // Hiding the badge hides the points too, because the text is its child.
    badge.gameObject().SetActive(false);
    return hole;
}

void BuildBoard(engine::GameObject& playArea, Bm16GameUIHandler& board) {
    // Centres the four columns, then the hole within its cell: (2048 - 1760) / 2 + 40 = 184.
    const float left = (2048 - kColumns * kCellWidth) / 2 + (kCellWidth - kHoleWidth) / 2;
    for (int i = 0; i < TopicData::kHoleCount; ++i) {
        const float x = left + static_cast<float>(i % kColumns) * kCellWidth;
        // The integer division gives the row. Hole index 5 is in column 1 and row 1, at x 624 and
        // y 570. The list order matters, because a gopher's hillPosition is used as the index.
        const float y = 190 + static_cast<float>(i / kColumns) * kCellHeight;
        board.holePrefabList.push_back(&MakeHole(playArea, i, {x, y, kHoleWidth, kHoleHeight}));
    }
}

// The row ends at y 140, clear of the first holes' badges, which reach up to 170. The label is
// aligned right and the count left, so they meet across a gap of 30 and the count can grow without
// shifting the label.
void BuildStatistics(engine::GameObject& playArea, Bm16SystemUIHandler& bar) {
    auto& instruction = ui::MakeText(playArea, "txt_instruction", "", {60, 30, 1300, 110},
                                     GameTheme::kBodySize, ui::TextAnchor::MiddleLeft);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
    auto& label = ui::MakeText(playArea, "txt_hitsLabel", "", {1400, 30, 260, 110}, GameTheme::kBarTextSize,
                               ui::TextAnchor::MiddleRight);
    label.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(label, {kTable, "KEY_HITS"});
    auto& statistics = ui::MakeText(playArea, "Text_StatisticsHit", "0 / 0", {1690, 30, 320, 110},
                                    GameTheme::kBarTextSize, ui::TextAnchor::MiddleLeft);
    statistics.SetColor(GameTheme::kOnDark);
    statistics.SetBold(true);
    bar.Text_StatisticsHit = &statistics;
}

void BuildIntroductionExample(engine::GameObject& content) {
    // One demon without a halo and one angel with it, the same distinction the holes make in play.
    const struct {
        ui::Color body;
        bool halo;
        float x;
    } examples[] = {{kDemon, false, 300}, {kAngel, true, 1100}};
    for (const auto& example : examples) {
        MakeDecoration(content, "ExamplePit", {example.x - 60, 300, 360, 110}, {0.03f, 0.04f, 0.06f, 1});
        // Gopher and pit share the centre x + 120, and the body overlaps the top 28 of the pit.
        auto& body = MakeDecoration(content, "ExampleGopher",
                                    {example.x + 25, 120, kGopherWidth, kGopherHeight}, example.body);
        auto& halo = MakeFace(body);
        halo.SetActive(example.halo);
    }
    // Both marks stand 260 to the right of their example's x, 560 for 300 and 1360 for 1100, so
    // they have to move along with the table above.
    auto& hit = ui::MakeText(content, "txt_exampleHit", "✔", {560, 150, 200, 200}, 160);
    hit.SetColor({0.3f, 0.85f, 0.4f, 1});
    auto& spare = ui::MakeText(content, "txt_exampleSpare", "✕", {1360, 150, 200, 200}, 160);
    spare.SetColor({1.0f, 0.25f, 0.2f, 1});
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 450, 1660, 110}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {kTable, "KEY_INSTRUCTION"});
}

} // namespace

void Bm16Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& board = frame.playArea->AddComponent<Bm16GameUIHandler>();
    BuildBoard(*frame.playArea, board);
    auto& bar = frame.systemBar->AddComponent<Bm16SystemUIHandler>();
    frame.AttachSystemBar(bar);
    // Comes after the bar is created, since the count's text is stored in it.
    BuildStatistics(*frame.playArea, bar);

    auto& manager = frame.AddRuleManager<Bm16GameRuleManager>(scene, kRuleManagerObject, gameData, sounds);
    // OnCreate skips the board while this pointer is null, so it has to be set before OnCreate
    // runs; otherwise the holes get no callbacks and no gopher is shown.
    manager.bm16GameUIHandler = &board;
}

void Bm16Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm16GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM16
