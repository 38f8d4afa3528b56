/*
 * Builds the play area of the game and the introduction example of its guide, and stores pointers
 * to the widgets in the handlers that update them later. BuildGame and BuildGuide pass these
 * builders to Wiring together with the scene. Both boards come from MakeEquationRow, at full size
 * in the game and at 0.7 in the guide. Operator buttons and hints are found by index, so they are
 * made in kAllMathematicsSymbols order.
 */
#include "games/bm06/Bm06Scenes.h"

#include "framework/games/AnimationEvent.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm06/Bm06GameEffectHandler.h"
#include "games/bm06/Bm06GameRuleManager.h"
#include "games/bm06/Bm06GameUIHandler.h"
#include "games/bm06/Bm06GuideManager.h"
#include "games/bm06/Bm06SystemUIHandler.h"
#include "games/bm06/MathematicsSymbol.h"
#include "services/kit/SceneText.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM06 {

using Wiring = Common::GameSceneWiring<Bm06Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr const char* kTable = Bm06Scenes::kTable;
constexpr float kScreenWidth = 2048;
constexpr float kNumberSize = 200;
constexpr float kButtonSide = 340;
constexpr float kButtonGap = 80;
constexpr float kButtonTop = 860;
constexpr ui::Color kBlank{0.85f, 0.89f, 0.95f, 1};
constexpr ui::Color kHint{1.0f, 0.92f, 0.35f, 1};

ui::Text& MakeNumber(ui::UiParent parent, std::string name, const std::string& text, ui::Box box,
                     float size) {
    auto& number = ui::MakeText(parent, std::move(name), text, box, size);
    number.SetColor(GameTheme::kOnCard);
    number.SetBold(true);
    // Without wrapping, a number wider than its box is not split over two lines.
    number.SetWrap(false);
    return number;
}

// First number, blank, second number, equals, result, left to right in a row `height` high.
struct EquationTexts {
    ui::Text* first;
    ui::Text* blank;
    ui::Text* second;
    ui::Text* result;
};

// Positions and widths are multiplied by the scale, while the height is taken as given. The row
// ends at 1390 + 380 = 1770, within the 1800-wide game board; at 0.7 it ends at 1239, within the
// guide's 1280.
EquationTexts MakeEquationRow(ui::UiParent parent, float scale, float height) {
    const auto box = [scale, height](float x, float w) { return ui::Box{x * scale, 0, w * scale, height}; };
    const float size = kNumberSize * scale;
    EquationTexts texts{};
    texts.first = &MakeNumber(parent, "txt_firstNumber", "", box(40, 400), size);
    // The blank is centred in the row's height: its top is 200 - 130 = 70 in the game and 160 - 91
    // = 69 in the guide.
    auto& blank = ui::MakeImage(parent, "img_blank",
                                {490 * scale, height / 2 - 130 * scale, 260 * scale, 260 * scale}, kBlank);
    blank.SetCornerRadius(36 * scale);
    blank.SetRaycastTarget(false);
    texts.blank = &MakeNumber(blank, "txt_blank", "?", {0, 0, 260 * scale, 260 * scale}, size * 0.8f);
    texts.blank->SetColor(GameTheme::kOnCard);
    texts.second = &MakeNumber(parent, "txt_secondNumber", "", box(790, 400), size);
    MakeNumber(parent, "txt_equals", "=", box(1210, 180), size);
    texts.result = &MakeNumber(parent, "txt_result", "", box(1390, 380), size);
    return texts;
}

void BuildEquation(engine::GameObject& playArea, Bm06GameEffectHandler& effect) {
    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {0, 30, kScreenWidth, 90}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});

    auto& board = ui::MakePanel(playArea, "topicBoard", ui::Box{124, 140, 1800, 400}, GameTheme::kCard);
    board.SetCornerRadius(48);
    board.SetRaycastTarget(false);
    // The blank is not handed to the handler, so its question mark stays while the topics change.
    const auto texts = MakeEquationRow(board, 1, 400);
    effect.txt_firstNumber = texts.first;
    effect.txt_secondNumber = texts.second;
    effect.txt_result = texts.result;

    auto& mark = ui::MakeImage(playArea, "img_answer", {724, 580, 240, 240});
    mark.SetRaycastTarget(false);
    // The mark is hidden until ShowAnswerResult turns it on; SetTopicUI hides it again.
    mark.gameObject().SetActive(false);
    effect.img_answer = &mark;
    effect.correct = {"game_correct", {1, 1, 1, 1}};
    effect.fault = {"game_fault", {1, 1, 1, 1}};
    auto& score = ui::MakeText(playArea, "Text_AddScore", "", {1000, 620, 400, 160}, 110);
    score.SetColor({1.0f, 0.84f, 0.25f, 1});
    score.SetBold(true);
    effect.Text_AddScore = &score;
}

void BuildOperatorButtons(engine::GameObject& playArea, Bm06GameUIHandler& view) {
    // Four buttons and three gaps take 1600, so the row starts at 224 and the left edges are 224,
    // 644, 1064 and 1484. The 4 and 3 must follow the number of symbols, or the row is no longer
    // centred.
    const float width = 4 * kButtonSide + 3 * kButtonGap;
    float x = (kScreenWidth - width) / 2;
    for (const MathematicsSymbol symbol : kAllMathematicsSymbols) {
        const std::string name = MathematicsSymbolName(symbol);
        // The hint is 412 square and reaches 36 past the button on each side. Two neighbours take
        // 72 of the 80 gap, so they do not touch.
        auto& prompt = ui::MakeImage(playArea, "prompt" + name,
                                     {x - 36, kButtonTop - 36, kButtonSide + 72, kButtonSide + 72}, kHint);
        prompt.SetCornerRadius(72);
        prompt.SetRaycastTarget(false);
        prompt.gameObject().SetActive(false);
        // Hint and button are added in the same pass, so position i in both lists belongs to
        // symbol i. Initialize and FreshUI depend on that.
        view.prompts.push_back(&prompt.gameObject());

        auto& button = ui::MakeButton(playArea, "btn_" + name, MathematicsSymbolSign(symbol),
                                      {x, kButtonTop, kButtonSide, kButtonSide});
        button.gameObject().GetComponent<ui::Image>()->SetColor(GameTheme::kAction);
        button.gameObject().GetComponent<ui::Image>()->SetCornerRadius(56);
        if (auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
            label->SetFontSize(240);
            label->SetColor(GameTheme::kOnDark);
        }
        view.answerButtons.push_back(&button);
        x += kButtonSide + kButtonGap;
    }
}

void BuildIntroductionExample(engine::GameObject& content, Bm06GuideManager& manager) {
    auto& board =
        ui::MakePanel(content, "ExampleBoard", ui::Box{190, 40, 1280, 320}, {0.92f, 0.90f, 0.85f, 1});
    board.SetCornerRadius(36);
    board.SetRaycastTarget(false);
    const auto texts = MakeEquationRow(board, 0.7f, 320);
    manager.txt_firstNumber = texts.first;
    manager.txt_secondNumber = texts.second;
    manager.txt_resultNumber = texts.result;
    // Here the blank takes the operator's sign, as the example shows a solved equation.
    manager.txt_symbol = texts.blank;
    // This call comes after the four texts are set, as it skips missing ones. The first number is
    // still empty, so the page opens with the division.
    manager.IntroductionAnimationEvent();

    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {0, 400, 1660, 150}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {kTable, "KEY_EXAMPLE_CAPTION"});

    // The introduction's animation: each pass asks the guide to switch the example.
    auto& relay = content.AddComponent<Common::AnimationEvent>();
    // The manager is held by reference and must live as long as the relay can fire.
    relay.animationEvent.Bind([&manager] { manager.IntroductionAnimationEvent(); });
    auto& animator = content.AddComponent<engine::Animator>();
    animator.AddState(Bm06Scenes::kIntroductionState, Bm06Scenes::kIntroductionSeconds)
        .Looping()
        .AddEvent(Common::AnimationEvent::kMethodName, 0.99f);
}

} // namespace

void Bm06Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    // Each handler field of the rule manager is paired with the builder that fills that handler.
    Wiring::BuildGame<Bm06SystemUIHandler>(scene, gameData, &sounds,
                                           &Bm06GameRuleManager::bm06GameEffectHandler, BuildEquation,
                                           &Bm06GameRuleManager::bm06GameUIHandler, BuildOperatorButtons);
}

void Bm06Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuide<Bm06GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM06
