/*
 * Builds the game scene and the guide scene in code and hands the made objects to the components
 * that drive them. The wiring template is given the board and answer builders along with the
 * manager's handler pointers, and the look is put on the manager afterwards. The answer layouts
 * are all made ahead, hidden button by button, so a topic change only switches buttons on and off
 * and refills them. The guide gets a fixed worked example instead of live answer buttons.
 */
#include "games/bm05/Bm05Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "framework/games/OutlinedText.h"
#include "games/bm05/AnswerButton.h"
#include "games/bm05/Bm05GameEffectHandler.h"
#include "games/bm05/Bm05GameRuleManager.h"
#include "games/bm05/Bm05GameUIHandler.h"
#include "games/bm05/Bm05GuideManager.h"
#include "games/bm05/Bm05Palette.h"
#include "games/bm05/Bm05SystemUIHandler.h"
#include "services/kit/SceneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM05 {

using Wiring = Common::GameSceneWiring<Bm05Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr const char* kTable = Bm05Scenes::kTable;
constexpr float kScreenWidth = 2048;
constexpr float kBlobWidth = 340;
constexpr float kBlobHeight = 280;
constexpr float kBlobGap = 70;
constexpr float kWordSize = 150;
// The rows start below the instruction line, which ends at 560. The first of two rows ends at 880,
// leaving 60 before the second at 940.
constexpr float kRowTop = 600;
constexpr float kSecondRowTop = 940;
constexpr float kSingleRowTop = 700;

// The rows of each layout: 4 in one row, 5 as 3 + 2, 6 as 3 + 3, 7 as 4 + 3.
std::vector<int> RowsFor(int amount) {
    // Each list must add up to the amount asked for, or the layout would not have one button per
    // record.
    switch (amount) {
    case 4:
        return {4};
    case 5:
        return {3, 2};
    case 6:
        return {3, 3};
    default:
        return {4, 3};
    }
}

// Puts a hint glow, a ring, the tappable blob and the word into one holder, and stores the parts
// that AnswerButton and the hint need later.
AnswerButton& MakeAnswerButton(ui::UiParent parent, std::string name, ui::Box box) {
    auto& holder = ui::MakeRect(parent, std::move(name), box).gameObject();
    auto& button = holder.AddComponent<AnswerButton>();

    // The glow reaches 30 past the blob on each side and the ring 8, so a 340 by 280 blob gets a
    // 400 by 340 glow, 22 of it outside the ring.
    auto& prompt =
        ui::MakeImage(holder, "go_prompt", {-30, -30, box.w + 60, box.h + 60}, {1.0f, 0.92f, 0.35f, 1});
    prompt.SetShape(ui::Image::Shape::Ellipse);
    // Glow and ring take no raycasts, which leaves the taps to the blob that carries the button.
    prompt.SetRaycastTarget(false);
    prompt.gameObject().SetActive(false);
    button.go_prompt = &prompt.gameObject();

    auto& ring = ui::MakeImage(holder, "Ring", {-8, -8, box.w + 16, box.h + 16}, {0.86f, 0.87f, 0.90f, 1});
    ring.SetShape(ui::Image::Shape::Ellipse);
    ring.SetRaycastTarget(false);

    auto& blob = ui::MakeImage(holder, "btn_answer", {0, 0, box.w, box.h});
    blob.SetShape(ui::Image::Shape::Ellipse);
    auto& tap = blob.gameObject().AddComponent<ui::Button>();
    tap.SetTargetGraphic(&blob);
    button.btn_answer = &tap;

    button.txt_word = &Common::OutlinedText::Make(holder, "txt_word", {0, 0, box.w, box.h}, kWordSize, 5);
    // Hidden until FreshUI picks its layout; otherwise the four layouts would show on top of each
    // other.
    holder.SetActive(false);
    return button;
}

std::vector<AnswerButton*> MakeLayout(ui::UiParent parent, int number, int amount) {
    auto& layout =
        ui::MakeRect(parent, "lt_answer_type" + std::to_string(number), ui::Anchor::Stretch).gameObject();
    std::vector<AnswerButton*> buttons;
    const auto counts = RowsFor(amount);
    const bool oneRow = counts.size() == 1;
    for (std::size_t row = 0; row < counts.size(); ++row) {
        const int inRow = counts[row];
        // Each row is centred by itself: four blobs take 4 * 340 + 3 * 70 = 1570, so left is 239;
        // three take 1160 and start at 444.
        const float width = static_cast<float>(inRow) * kBlobWidth + static_cast<float>(inRow - 1) * kBlobGap;
        const float left = (kScreenWidth - width) / 2;
        const float top = oneRow ? kSingleRowTop : (row == 0 ? kRowTop : kSecondRowTop);
        for (int i = 0; i < inRow; ++i) {
            const float x = left + static_cast<float>(i) * (kBlobWidth + kBlobGap);
            // Numbering runs on over the rows, so the second row of the five-button layout starts
            // at AnswerButton4. The list keeps this order, and FreshUI pairs record k with button
            // k.
            buttons.push_back(&MakeAnswerButton(layout, "AnswerButton" + std::to_string(buttons.size() + 1),
                                                {x, top, kBlobWidth, kBlobHeight}));
        }
    }
    return buttons;
}

void BuildBoard(engine::GameObject& playArea, Bm05GameEffectHandler& effect) {
    // Centred on the 2048 wide screen: 474 + 1100 / 2 = 1024.
    auto& board = ui::MakeImage(playArea, "topicBoard", {474, 40, 1100, 400});
    board.SetCornerRadius(48);
    board.SetRaycastTarget(false);
    effect.topicBoard = &board;
    effect.txt_color = &Common::OutlinedText::Make(board, "txt_color", {0, 0, 1100, 400}, 260, 7);

    // Stands to the right of the board, which ends at 1574; the points below share its centre at x
    // = 1780.
    auto& mark = ui::MakeImage(playArea, "img_answer", {1640, 100, 280, 280});
    mark.SetRaycastTarget(false);
    mark.gameObject().SetActive(false);
    effect.img_answer = &mark;
    auto& score = ui::MakeText(playArea, "Text_AddScore", "", {1600, 390, 360, 120}, 96);
    score.SetColor({1.0f, 0.84f, 0.25f, 1});
    score.SetBold(true);
    effect.Text_AddScore = &score;
    effect.correct = Bm05Palette::Correct();
    effect.fault = Bm05Palette::Fault();

    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {0, 460, kScreenWidth, 100}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
}

void BuildAnswerLayouts(engine::GameObject& playArea, Bm05GameUIHandler& view) {
    auto& answers = ui::MakeRect(playArea, "Answers", ui::Anchor::Stretch).gameObject();
    // The amounts must agree with LayoutFor in Bm05GameUIHandler, which takes type 1 for four
    // records and so on up to type 4 for seven.
    view.lt_answer_type1 = MakeLayout(answers, 1, 4);
    view.lt_answer_type2 = MakeLayout(answers, 2, 5);
    view.lt_answer_type3 = MakeLayout(answers, 3, 6);
    view.lt_answer_type4 = MakeLayout(answers, 4, 7);
}

void BuildIntroductionExample(engine::GameObject& content) {
    const auto colors = Bm05Palette::Colors();
    const auto pigments = Bm05Palette::Pigments();
    auto& board = ui::MakeImage(content, "ExampleBoard", {80, 150, 500, 300});
    Bm05Palette::TopicBoards().front().ApplyTo(board);
    auto& word = Common::OutlinedText::Make(board, "ExampleWord", {0, 0, 500, 300}, 190, 6);
    // The board says 藍 in 紅 ink, so the right button is the one with the word 紅, whatever its own
    // ink.
    word.SetText(Bm05Palette::Word(ColorType::藍));
    word.SetColor(colors[ColorIndex(ColorType::紅)]);

    const TopicUIData examples[] = {{ColorType::綠, ColorType::白, ColorTypeName(ColorType::藍)},
                                    {ColorType::藍, ColorType::黃, ColorTypeName(ColorType::紅)},
                                    {ColorType::黑, ColorType::橙, ColorTypeName(ColorType::綠)}};
    float x = 700;
    for (const auto& example : examples) {
        const bool right = example.word == ColorTypeName(ColorType::紅);
        if (right) {
            // Reaches 24 past the 260 by 200 blob on each side, which stays within the gap of 60
            // between blobs.
            auto& glow =
                ui::MakeImage(content, "ExampleHint", {x - 24, 176, 308, 248}, {1.0f, 0.92f, 0.35f, 1});
            glow.SetShape(ui::Image::Shape::Ellipse);
        }
        auto& blob = ui::MakeImage(content, "ExampleBlob", {x, 200, 260, 200});
        pigments[static_cast<std::size_t>(ColorIndex(example.backColor))].ApplyTo(blob);
        auto& label = Common::OutlinedText::Make(blob, "ExampleBlobWord", {0, 0, 260, 200}, 120, 5);
        label.SetText(Bm05Palette::WordForName(example.word));
        label.SetColor(colors[static_cast<std::size_t>(ColorIndex(example.wordColor))]);
        // 260 of blob and 60 of gap: the blobs start at 700, 1020 and 1340.
        x += 320;
    }
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 470, 1660, 110}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {kTable, "KEY_EXAMPLE_CAPTION"});
}

} // namespace

void Bm05Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto& manager = Wiring::BuildGame<Bm05SystemUIHandler>(
        scene, gameData, &sounds, &Bm05GameRuleManager::bm05GameEffectHandler, BuildBoard,
        &Bm05GameRuleManager::bm05GameUIHandler, BuildAnswerLayouts);
    // These lists must be filled before the manager's OnCreate runs, as it copies them to the
    // handlers and then starts the first topic.
    manager.topicBoard = Bm05Palette::TopicBoards();
    manager.pigments = Bm05Palette::Pigments();
    manager.colors = Bm05Palette::Colors();
}

void Bm05Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm05GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM05
