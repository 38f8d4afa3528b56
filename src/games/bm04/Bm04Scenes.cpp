/*
 * Builds the game and guide scenes in code. BuildGame passes the two view builders to the shared
 * wiring, together with the manager fields for those views, and then gives the manager its
 * pictures. The scales and buttons of all three layouts are made in advance and hidden, so a round
 * only switches them on and off. MakeLibra serves both scenes, so a change to its geometry shows
 * in the game and in the guide's example alike.
 */
#include "games/bm04/Bm04Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm04/Bm04GameEffectHandler.h"
#include "games/bm04/Bm04GameLibra.h"
#include "games/bm04/Bm04GameRuleManager.h"
#include "games/bm04/Bm04GameUIHandler.h"
#include "games/bm04/Bm04GuideManager.h"
#include "games/bm04/Bm04Pictures.h"
#include "games/bm04/Bm04SystemUIHandler.h"
#include "services/kit/SceneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM04 {

using Wiring = Common::GameSceneWiring<Bm04Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

constexpr float kScreenWidth = 2048;
// Has to match the width of the same name in Bm04GameLibra.cpp, which mirrors the pans within it;
// if they differ, mirrored pans land away from the beam's ends.
constexpr float kScaleWidth = 600;
constexpr float kScaleGap = 60;
constexpr float kStuffSize = 95;
// Also repeated in Bm04GameLibra.cpp, which sets the tilt again whenever a scale is turned; both
// values have to agree.
constexpr float kBeamTilt = 12.5f;
constexpr float kAnswerSize = 280;
constexpr float kAnswerGap = 90;
constexpr float kAnswerTop = 830;
constexpr ui::Color kString{0.80f, 0.82f, 0.86f, 1};
constexpr ui::Color kTray{0.93f, 0.74f, 0.30f, 1};
constexpr ui::Color kHint{1.0f, 0.88f, 0.25f, 1};

ui::Image& MakeShape(ui::UiParent parent, std::string name, ui::Box box, ui::Color color, float radius = 0) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetCornerRadius(radius);
    // Shapes are decoration and stay out of hit testing, including the picture laid on an answer
    // button.
    image.SetRaycastTarget(false);
    return image;
}

// A pan hanging from the beam: its string, two places for objects and the tray they stand on.
engine::RectTransform& MakePan(ui::UiParent parent, std::string name, float x, float y,
                               std::vector<ui::Image*>& stuff) {
    auto& rect = ui::MakeRect(parent, std::move(name), {x, y, 200, 200});
    auto& pan = rect.gameObject();
    // The pan is 200 wide, so a string 4 wide is centred at (200 - 4) / 2 = 98.
    MakeShape(pan, "String", {98, 0, 4, 170}, kString);
    // Two places are enough for the game, as DrawAmounts gives at most 2 copies. They span 2 to 97
    // and 103 to 198, leaving the string clear between them, and end at 65 + 95 = 160, where the
    // tray begins.
    for (int i = 0; i < 2; ++i) {
        auto& object = MakeShape(pan, "Stuff" + std::to_string(i + 1),
                                 {2 + static_cast<float>(i) * 101, 65, kStuffSize, kStuffSize}, {1, 1, 1, 1});
        object.gameObject().SetActive(false);
        // The order of this list is the order of filling: a single copy takes the first place.
        stuff.push_back(&object);
    }
    MakeShape(pan, "Tray", {0, 160, 200, 26}, kTray, 13);
    return rect;
}

float RowLeft(int count, float width, float gap) {
    // Centres a row on the screen: three scales give (2048 - 3 * 600 - 2 * 60) / 2 = 64 as the
    // left margin, one scale gives 724.
    return (kScreenWidth - static_cast<float>(count) * width - static_cast<float>(count - 1) * gap) / 2;
}

void BuildScales(engine::GameObject& playArea, Bm04GameEffectHandler& effect) {
    auto& scales = ui::MakeRect(playArea, "Scales", ui::Anchor::Stretch).gameObject();
    // Pointers to the handler's own lists, so the loop fills its fields directly; entry count - 1
    // is the layout for that many scales.
    std::vector<Bm04GameLibra*>* layouts[] = {&effect.lt_libra_type1, &effect.lt_libra_type2,
                                              &effect.lt_libra_type3};
    for (int count = 1; count <= 3; ++count) {
        auto& layout =
            ui::MakeRect(scales, "lt_libra_type" + std::to_string(count), ui::Anchor::Stretch).gameObject();
        const float left = RowLeft(count, kScaleWidth, kScaleGap);
        for (int i = 0; i < count; ++i) {
            auto& scale = Bm04Scenes::MakeLibra(layout, i + 1,
                                                left + static_cast<float>(i) * (kScaleWidth + kScaleGap), 20);
            // The scale is hidden and not its layout, because SetTopicEffect switches single
            // scales only and would never bring a hidden layout back.
            scale.gameObject().SetActive(false);
            layouts[count - 1]->push_back(&scale);
        }
    }
    auto& mark = ui::MakeImage(playArea, "img_answer", {1760, 40, 240, 240});
    mark.SetRaycastTarget(false);
    mark.gameObject().SetActive(false);
    effect.img_answer = &mark;
    auto& score = ui::MakeText(playArea, "Text_AddScore", "", {1700, 290, 360, 120}, 96);
    score.SetColor({1.0f, 0.84f, 0.25f, 1});
    score.SetBold(true);
    effect.Text_AddScore = &score;
    effect.correct = Bm04Pictures::Correct();
    effect.fault = Bm04Pictures::Fault();

    auto& instruction =
        ui::MakeText(playArea, "txt_instruction", "", {0, 690, kScreenWidth, 100}, GameTheme::kBodySize);
    instruction.SetColor(GameTheme::kOnDark);
    instruction.SetBold(true);
    Kit::SceneText::Bind(instruction, {Bm04Scenes::kTable, "KEY_INSTRUCTION"});
}

void BuildAnswerLayouts(engine::GameObject& playArea, Bm04GameUIHandler& view) {
    auto& answers = ui::MakeRect(playArea, "Answers", ui::Anchor::Stretch).gameObject();
    std::vector<ui::Button*>* buttons[] = {&view.lt_answer_type1, &view.lt_answer_type2,
                                           &view.lt_answer_type3};
    std::vector<engine::GameObject*>* prompts[] = {&view.lt_prompt_type1, &view.lt_prompt_type2,
                                                   &view.lt_prompt_type3};
    for (int type = 1; type <= 3; ++type) {
        // A chain of n scales compares n + 1 objects, so the layouts hold two, three and four
        // buttons.
        const int count = type + 1;
        auto& layout =
            ui::MakeRect(answers, "lt_answer_type" + std::to_string(type), ui::Anchor::Stretch).gameObject();
        // Four buttons start at (2048 - 4 * 280 - 3 * 90) / 2 = 329.
        const float left = RowLeft(count, kAnswerSize, kAnswerGap);
        for (int k = 0; k < count; ++k) {
            const float x = left + static_cast<float>(k) * (kAnswerSize + kAnswerGap);
            // The hint reaches 30 past the button on each side, which leaves a visible rim.
            // Neighbouring hints stay 90 - 2 * 30 = 30 apart.
            auto& prompt =
                MakeShape(layout, "go_prompt" + std::to_string(k + 1),
                          {x - 30, kAnswerTop - 30, kAnswerSize + 60, kAnswerSize + 60}, kHint, 60);
            prompt.gameObject().SetActive(false);
            // Prompt and button are added in the same pass, so they share index k, which FreshUI
            // relies on to pick the marker.
            prompts[type - 1]->push_back(&prompt.gameObject());
            auto& button = ui::MakeButton(layout, "btn_answer" + std::to_string(k + 1), "",
                                          {x, kAnswerTop, kAnswerSize, kAnswerSize});
            auto* card = button.gameObject().GetComponent<ui::Image>();
            card->SetColor(GameTheme::kCard);
            card->SetCornerRadius(40);
            // The name has to be this constant, since the UI handler finds the picture by it;
            // under another name the object would be drawn on the card itself. A margin of 50
            // leaves a picture of 180.
            MakeShape(button, Bm04GameUIHandler::kObjectImageName,
                      {50, 50, kAnswerSize - 100, kAnswerSize - 100}, {1, 1, 1, 1});
            button.gameObject().SetActive(false);
            buttons[type - 1]->push_back(&button);
        }
    }
}

void BuildIntroductionExample(engine::GameObject& content) {
    auto& example = Bm04Scenes::MakeLibra(content, 1, 80, -40);
    // Has to come before SetUI: with no pictures loaded, every sprite index counts as unknown and
    // both pans stay empty.
    example.Initialize(Bm04Pictures::Objects(), Bm04Pictures::Libras());
    // The blue box outweighs two red balls.
    example.SetUI(0, 2, 1, {{0, 0}, {1, 1}});
    auto& caption =
        ui::MakeText(content, "txt_exampleCaption", "", {760, 200, 860, 200}, GameTheme::kBodySize);
    caption.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(caption, {Bm04Scenes::kTable, "KEY_EXAMPLE_CAPTION"});
}

} // namespace

// The returned scale has empty pans and stands unmirrored, with the left side down, which is the
// state Bm04GameLibra starts from. The caller still has to call Initialize and SetUI.
Bm04GameLibra& Bm04Scenes::MakeLibra(engine::GameObject& parent, int number, float x, float y) {
    auto& holder =
        ui::MakeRect(parent, "Libra" + std::to_string(number), {x, y, kScaleWidth, 640}).gameObject();
    auto& scale = holder.AddComponent<Bm04GameLibra>();
    const auto pictures = Bm04Pictures::Libras();
    auto& upright = MakeShape(holder, "Upright", {250, 250, 100, 330}, {1, 1, 1, 1});
    pictures[1].ApplyTo(upright);
    MakeShape(holder, "Base", {170, 570, 260, 30}, pictures[1].color, 15);
    // The left pan hangs 80 lower than the right. This fits the beam: half its length is 190, and
    // 190 * sin(12.5°) is about 41, so its ends lie near 291 and 209 around the centre at 250.
    scale.leftPan = &MakePan(holder, "LeftPan", 20, 290, scale.leftStuff);
    scale.rightPan = &MakePan(holder, "RightPan", 380, 210, scale.rightStuff);
    // Turned about its centre so the left end dips to the sinking pan.
    auto& beam = MakeShape(holder, "libra", {110, 240, 380, 20}, pictures[0].color, 10);
    // With the pivot in the middle, the position below means the beam's centre: 110 + 380 / 2 =
    // 300 across and 240 + 20 / 2 = 250 down, where down is negative.
    beam.rectTransform()->SetPivot({0.5f, 0.5f});
    beam.rectTransform()->SetAnchoredPosition({300, -250});
    beam.rectTransform()->SetLocalEulerAngles({0, 0, kBeamTilt});
    scale.libra = &beam;
    // The knob's centre is 285 + 15 = 300 across and 235 + 15 = 250 down, the point about which
    // the beam turns.
    MakeShape(holder, "Pivot", {285, 235, 30, 30}, {0.35f, 0.37f, 0.42f, 1})
        .SetShape(ui::Image::Shape::Ellipse);
    return scale;
}

void Bm04Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto& manager = Wiring::BuildGame<Bm04SystemUIHandler>(
        scene, gameData, &sounds, &Bm04GameRuleManager::bm04GameEffectHandler, BuildScales,
        &Bm04GameRuleManager::bm04GameUIHandler, BuildAnswerLayouts);
    // The pictures have to be set before the manager's OnCreate runs, because that passes copies
    // of them to the views. Pans and buttons get the same list, so one spriteIndex shows the same
    // object in both places.
    manager.left_topicSprite = Bm04Pictures::Objects();
    manager.answerSprites = Bm04Pictures::Objects();
    manager.libraSprites = Bm04Pictures::Libras();
}

void Bm04Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuideAfterExample<Bm04GuideManager>(scene, gameData, BuildIntroductionExample);
}

} // namespace Games::BM04
