/*
 * Lays out BM03's game and guide in code and fills the handler fields that run them. BuildGame
 * passes BuildHands and BuildAnswerButtons to the shared wiring, each with the rule manager's
 * field for its handler; BuildGuide passes BuildIntroductionDemo. The order in which buttons and
 * markers are appended matters, because the handlers later find them by index. The button lists
 * must be filled before the rule manager's OnCreate, which subscribes to the buttons.
 */
#include "games/bm03/Bm03Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm03/Bm03GameEffectHandler.h"
#include "games/bm03/Bm03GameRuleManager.h"
#include "games/bm03/Bm03GameUIHandler.h"
#include "games/bm03/Bm03GuideManager.h"
#include "games/bm03/Bm03Palette.h"
#include "games/bm03/Bm03SystemUIHandler.h"
#include "services/kit/SceneText.h"
#include "services/kit/ScreenMargin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM03 {

using Wiring = Common::GameSceneWiring<Bm03Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr ui::Color kInk{0.08f, 0.08f, 0.10f, 1};
constexpr ui::Color kHint{1.0f, 0.86f, 0.15f, 1};
// Indexed by AnswerIndex, so the tie comes after the four colours; the entries end up in object
// names such as btn_Tie.
constexpr const char* kColorNames[] = {"LightBlue", "Green", "Orange", "Yellow", "Tie"};

HandView MakeHand(ui::UiParent parent, std::string name, ui::Box box, float signSize) {
    HandView hand;
    // The None colour gives a neutral card until a topic is shown.
    hand.card = &ui::MakeImage(parent, name, box, Bm03Palette::ColorOf(HandSignalColorType::None));
    hand.card->SetCornerRadius(box.w / 8);
    hand.card->SetRaycastTarget(false);
    hand.sign = &ui::MakeText(*hand.card, "txt_sign", "", {0, 0, box.w, box.h}, signSize);
    hand.sign->SetColor(kInk);
    hand.sign->SetBold(true);
    return hand;
}

// A marker above the button that moves with it.
engine::GameObject& MakePrompt(ui::UiParent button, float width, float size) {
    // Coordinates are relative to the button. For width 400 and size 90 the marker sits at x 155,
    // y -110: centred, with its lower edge 20 above the button.
    auto& marker = ui::MakeImage(button, "prompt", {width / 2 - size / 2, -size - 20, size, size}, kHint);
    marker.SetShape(ui::Image::Shape::Ellipse);
    marker.SetRaycastTarget(false);
    marker.gameObject().SetActive(false);
    return marker.gameObject();
}

ui::Button& MakeAnswerButton(ui::UiParent parent, HandSignalColorType color, ui::Box box, float textSize) {
    auto& button = ui::MakeButton(parent, std::string("btn_") + kColorNames[AnswerIndex(color)], "", box);
    auto* image = button.gameObject().GetComponent<ui::Image>();
    image->SetColor(Bm03Palette::ColorOf(color));
    image->SetCornerRadius(box.h / 5);
    if (auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
        label->SetText(Bm03Palette::AnswerWord(color));
        label->SetFontSize(textSize);
        label->SetColor(kInk);
        label->SetBold(true);
    }
    return button;
}

ui::Image& MakeMark(ui::UiParent parent, std::string name, ui::Box box) {
    auto& mark = ui::MakeImage(parent, std::move(name), box);
    mark.SetRaycastTarget(false);
    mark.gameObject().SetActive(false);
    return mark;
}

// The game and the guide's demo both take the tick from here, so they show the same one.
Common::Picture Correct() {
    return {"game_correct", {1, 1, 1, 1}};
}
Common::Picture Fault() {
    return {"game_fault", {1, 1, 1, 1}};
}

void BuildHands(engine::GameObject& playArea, Bm03GameEffectHandler& effect) {
    // The layout is symmetric about x 1024: the hands span 300 to 880 and 1168 to 1748, with VS,
    // the mark and the points centred between them.
    effect.DisplayLeftHand = MakeHand(playArea, "DisplayLeftHand", {300, 40, 580, 520}, 170);
    effect.DisplayRightHand = MakeHand(playArea, "DisplayRightHand", {1168, 40, 580, 520}, 170);
    auto& versus = ui::MakeText(playArea, "txt_versus", "VS", {880, 90, 288, 180}, 110);
    versus.SetColor(GameTheme::kOnDark);
    versus.SetBold(true);
    effect.answerResult = &MakeMark(playArea, "answerResult", {899, 290, 250, 250});
    effect.correct = Correct();
    effect.fault = Fault();
    auto& score = ui::MakeText(playArea, "Text_AddScore", "", {824, 560, 400, 110}, 96);
    score.SetColor({1.0f, 0.84f, 0.25f, 1});
    score.SetBold(true);
    effect.Text_AddScore = &score;
}

void BuildAnswerButtons(engine::GameObject& playArea, Bm03GameUIHandler& view) {
    constexpr float kWidth = 400, kHeight = 240, kGap = 60, kTop = 730;
    // (2048 - 1600 - 180) / 2 = 134, so the buttons start at 134, 594, 1054 and 1514, and the last
    // ends at 1914, 134 from the right edge.
    const float left = (2048 - 4 * kWidth - 3 * kGap) / 2;
    for (int i = 0; i < kHandColorCount; ++i) {
        const ui::Box box{left + static_cast<float>(i) * (kWidth + kGap), kTop, kWidth, kHeight};
        auto& button = MakeAnswerButton(playArea, static_cast<HandSignalColorType>(i), box, 96);
        view.answerButtons.push_back(&button);
        view.answerButtonPrompts.push_back(&MakePrompt(button, kWidth, 90));
        // The places are read back from the built buttons, so the shuffle hands out the same
        // anchored coordinates that it later sets.
        view.answerButtonPositions.push_back(
            button.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition());
    }
    // The tie stays out of answerButtons and answerButtonPositions, which keeps it out of the
    // shuffle; its marker goes in last, where AnswerIndex looks for it.
    auto& tie = MakeAnswerButton(playArea, HandSignalColorType::None, {674, 1070, 700, 200}, 96);
    view.btn_tie = &tie;
    view.answerButtonPrompts.push_back(&MakePrompt(tie, 700, 90));
    auto& instruction = ui::MakeText(
        playArea, "txt_instruction", "",
        Kit::ScreenMargin::Inside({0, 1276, 2048, 76}, {0, GameTheme::kBarHeight}), GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {Bm03Palette::kTable, "KEY_INSTRUCTION"});
}

void BuildIntroductionDemo(engine::GameObject& content, Bm03GuideManager& guide) {
    guide.displayLeftHand = MakeHand(content, "displayLeftHand", {330, 20, 380, 290}, 110);
    guide.displayRightHand = MakeHand(content, "displayRightHand", {950, 20, 380, 290}, 110);
    guide.answerResult = &MakeMark(content, "answerResult", {730, 60, 200, 200});
    // The demo shows right answers only, so the picture is set once here.
    Correct().ApplyTo(*guide.answerResult);
    constexpr float kWidth = 240, kGap = 30;
    // Runs one step past the colours: the value kHandColorCount has to be None, whose button is
    // the tie. The five buttons start at 170, 440, 710, 980 and 1250.
    for (int i = 0; i <= kHandColorCount; ++i) {
        const ui::Box box{170 + static_cast<float>(i) * (kWidth + kGap), 430, kWidth, 140};
        auto& button = MakeAnswerButton(content, static_cast<HandSignalColorType>(i), box, 64);
        // These buttons take no answers; DemoHint marks the right one on its own timing.
        button.SetInteractable(false);
        guide.answerButtonPrompts.push_back(&MakePrompt(button, kWidth, 70));
    }
}

} // namespace

// The hands game plays no answer sounds.
void Bm03Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds&) {
    Wiring::BuildGame<Bm03SystemUIHandler>(scene, gameData, nullptr,
                                           &Bm03GameRuleManager::bm03GameEffectHandler, BuildHands,
                                           &Bm03GameRuleManager::bm03GameUIHandler, BuildAnswerButtons);
}

void Bm03Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuide<Bm03GuideManager>(scene, gameData, BuildIntroductionDemo);
}

} // namespace Games::BM03
