/*
 * Builds the BM15 game and guide scenes as trees of UI objects and gives the components that run
 * play the pointers they need. The shared wiring receives BuildField, BuildDigits and BuildDemo,
 * and each of them fills one container and one handler. MakeBall serves both game and guide, so a
 * change to a ball's parts shows in both scenes. The handlers are given plain pointers into the
 * scene tree, and the order in which lists are filled matters because entries are matched by
 * index.
 */
#include "games/bm15/Bm15Scenes.h"

#include "framework/games/FlipTurner.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm15/Bm15GameEffectHandler.h"
#include "games/bm15/Bm15GameRuleManager.h"
#include "games/bm15/Bm15GameUIHandler.h"
#include "games/bm15/Bm15GuideManager.h"
#include "games/bm15/Bm15SystemUIHandler.h"
#include "games/bm15/TopicPrefab.h"
#include "services/kit/SceneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace Games::BM15 {

using Wiring = Common::GameSceneWiring<Bm15Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;
using Common::Picture;

namespace {

constexpr const char* kTable = Bm15Scenes::kTable;
constexpr float kScreenWidth = 2048;
// What is left of 1536 after the bar and the digit band. BuildDigits repeats the 240 as the band's
// height, so both must change together or field, band and bar no longer add up to 1536.
constexpr float kFieldHeight = 1536 - GameTheme::kBarHeight - 240;
constexpr float kDigitSide = 190;
// Gold ring for index 0 of SetShinyBackground; the pale, slightly transparent blue of kShineNext
// serves every other index.
const Picture kShineOldest{"", {1.0f, 0.84f, 0.10f, 1}, ui::Image::Shape::Ellipse};
const Picture kShineNext{"", {0.55f, 0.80f, 1.0f, 0.8f}, ui::Image::Shape::Ellipse};

// Returns a fresh list on each call, so each ball has looks of its own. The first entry is the
// look a new ball wears and the guide keeps; in play SetUI draws one of the three at random.
std::vector<Picture> BallLooks() {
    return {{"", {0.13f, 0.34f, 0.62f, 1}, ui::Image::Shape::Ellipse},
            {"", {0.44f, 0.25f, 0.62f, 1}, ui::Image::Shape::Ellipse},
            {"", {0.07f, 0.38f, 0.36f, 1}, ui::Image::Shape::Ellipse}};
}

// The mask clips whatever leaves the box. Balls depend on it: they start with their centre on the
// top edge and are parked far above the area when idle.
engine::RectTransform& MakeMaskedArea(ui::UiParent parent, std::string name, ui::Box box) {
    auto& area = ui::MakeRect(parent, std::move(name), box);
    area.gameObject().AddComponent<ui::RectMask2D>();
    return area;
}

// A ball: the shine ring behind, the ball that flips with its expression on it.
TopicPrefab& MakeBall(engine::RectTransform& area, std::string name, float radius, float textSize) {
    auto& rect = ui::MakeRect(area, std::move(name), ui::Anchor::Center);
    // TopicPrefab counts positions from the middle of the area, with h / 2 as the top edge and -h
    // / 2 as the bottom, so the ball has to be anchored at the centre.
    ui::Place(rect, ui::Anchor::Center, {0, 0, 2 * radius, 2 * radius});
    auto& object = rect.gameObject();
    auto& ball = object.AddComponent<TopicPrefab>();
    ball.ParentCanvas = &area;
    ball.radius = radius;
    // The ring sticks out by 22% of the radius on each side: radius 120 gives 26.4, so the shine
    // is 292.8 wide around a ball of 240.
    const float ring = radius * 0.22f;
    auto& shine =
        ui::MakeImage(object, "image_rollingShine", {-ring, -ring, 2 * (radius + ring), 2 * (radius + ring)});
    shine.SetRaycastTarget(false);
    shine.gameObject().SetActive(false);
    ball.image_rollingShine = &shine;
    // The numbers run against the order of the balls: shine2 is the look for index 0, the oldest
    // ball, and shine1 the look for the others. Swapping them would highlight the wrong ball.
    ball.rollingball_shine1 = kShineNext;
    ball.rollingball_shine2 = kShineOldest;
    auto& body = ui::MakeImage(object, "image_ball", {0, 0, 2 * radius, 2 * radius});
    body.SetRaycastTarget(false);
    ball.ballBackgrounds = BallLooks();
    ball.ballBackgrounds.front().ApplyTo(body);
    ball.image_ball = &body;
    auto& turner = body.gameObject().AddComponent<Common::FlipTurner>();
    turner.axis = Common::FlipTurner::Axis::X;
    ball.ballTurner = &turner;
    // The text is a child of the ball's image, so it turns with the flip and disappears whenever
    // that image is deactivated.
    auto& text = ui::MakeText(body, "text_topic", "", {0, 0, 2 * radius, 2 * radius}, textSize);
    text.SetColor(GameTheme::kOnDark);
    text.SetBold(true);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    ball.text_topic = &text;
    return ball;
}

void BuildField(engine::GameObject& playArea, Bm15GameEffectHandler& effect) {
    auto& field = MakeMaskedArea(playArea, "Field", {0, 0, kScreenWidth, kFieldHeight});
    // The whole pool is made up front, and its size caps how many balls can be out at once.
    for (int i = 0; i < Bm15Scenes::kPoolSize; ++i) {
        auto& ball = MakeBall(field, "TopicPrefab" + std::to_string(i + 1), 120, 68);
        effect.topicPrefabList.push_back(&ball);
    }
    effect.scoreParent = &field.gameObject();
    // Centred over the field: (2048 - 300) / 2 puts its left edge at 874. Its parent is the play
    // area and not the masked field, so the field's mask does not clip it.
    auto& fault = ui::MakeImage(playArea, "_faultPrompt",
                                {(kScreenWidth - 300) / 2, (kFieldHeight - 300) / 2, 300, 300});
    fault.SetSprite("game_fault");
    fault.SetRaycastTarget(false);
    fault.gameObject().SetActive(false);
    effect._faultPrompt = &fault.gameObject();
}

void BuildDigits(engine::GameObject& playArea, Bm15GameUIHandler& view) {
    ui::MakeImage(playArea, "DigitBand", {0, kFieldHeight, kScreenWidth, 240}, GameTheme::kBar)
        .SetRaycastTarget(false);
    auto& instruction = ui::MakeText(playArea, "txt_instruction", "", {30, kFieldHeight + 10, 380, 220}, 48);
    instruction.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(instruction, {kTable, "KEY_INSTRUCTION"});
    // Six cells of 190 take 1140 of the 1600 width, and the centre alignment splits the remaining
    // 460 evenly. The 25 above the row leaves 25 below it in the 240 band.
    auto& grid = ui::MakeGrid(playArea, "TopicsGridLayoutGroup", {424, kFieldHeight + 25, 1600, kDigitSide},
                              {kDigitSide, kDigitSide}, {0, 0}, Bm15Scenes::kDigitButtons);
    grid.SetChildAlignment(ui::TextAnchor::MiddleCenter);
    view.TopicsGridLayoutGroup = &grid;
    view.answerButtonBackground_green = {"", {0.11f, 0.39f, 0.19f, 1}, ui::Image::Shape::Ellipse};
    view.answerButtonBackground_orange = {"", {0.51f, 0.28f, 0.06f, 1}, ui::Image::Shape::Ellipse};
    for (int i = 0; i < Bm15Scenes::kDigitButtons; ++i) {
        auto& button =
            ui::MakeButton(grid, "button_answer" + std::to_string(i + 1), "", {0, 0, kDigitSide, kDigitSide});
        auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true);
        if (label) {
            label->SetFontSize(110);
            label->SetBold(true);
            label->SetColor(GameTheme::kOnDark);
        }
        // Button and label are pushed together even when the label is null, so one index fits both
        // lists. Readers of answerTextList must allow for a null entry.
        view.answerButtonList.push_back(&button);
        view.answerTextList.push_back(label);
    }
}

void BuildDemo(engine::GameObject& content, Bm15GuideManager& manager) {
    constexpr float kWidth = 1660, kHeight = 600;
    auto& area = MakeMaskedArea(content, "DemoArea", {0, 0, kWidth, kHeight});
    ui::MakePanel(area, "DemoBackground", ui::Anchor::Stretch, GameTheme::kBackground)
        .SetRaycastTarget(false);
    // The example's positions are for a full play area; this page's area is smaller.
    manager.demoScale = 0.6f;
    // Pointers to the manager's three ball fields, so the loop below can fill each field in turn.
    // The balls' images start hidden, and GuideSceneIntroductionShow turns them on.
    TopicPrefab** balls[] = {&manager.topicPrefab_1, &manager.topicPrefab_2, &manager.topicPrefab_3};
    for (int i = 0; i < 3; ++i) {
        *balls[i] = &MakeBall(area, "topicPrefab_" + std::to_string(i + 1), 80, 70);
        (*balls[i])->image_ball->gameObject().SetActive(false);
    }
    const char* digits[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        auto& answer = ui::MakeRect(area, std::string("Answer") + digits[i], ui::Anchor::Center);
        // Centres fall at -300, -100, 100 and 300, symmetric about the middle, with gaps of 50
        // between faces 150 wide. Even indices get the green and odd ones the orange that
        // BuildDigits gives the game's answer buttons.
        ui::Place(answer, ui::Anchor::Center, {(static_cast<float>(i) - 1.5f) * 200, 200, 150, 150});
        auto& face =
            ui::MakeImage(answer, "Face", {0, 0, 150, 150},
                          i % 2 == 0 ? ui::Color{0.11f, 0.39f, 0.19f, 1} : ui::Color{0.51f, 0.28f, 0.06f, 1});
        face.SetShape(ui::Image::Shape::Ellipse);
        face.SetRaycastTarget(false);
        auto& label = ui::MakeText(face, "Digit", digits[i], {0, 0, 150, 150}, 84);
        label.SetColor(GameTheme::kOnDark);
        label.SetBold(true);
        manager.Answers.push_back(&answer);
    }
    auto& hand = ui::MakeRect(area, "GO_HandPrompt", ui::Anchor::Center);
    ui::Place(hand, ui::Anchor::Center, {0, 0, 150, 150});
    auto& arrow = ui::MakeText(hand, "Arrow", "▼", {0, -110, 150, 110}, 96);
    arrow.SetColor({1.0f, 0.84f, 0.10f, 1});
    arrow.SetRaycastTarget(false);
    hand.gameObject().SetActive(false);
    manager.GO_HandPrompt = &hand;
}

} // namespace

// Each pointer to a rule manager field is paired with the builder that follows it, so field and
// builder must name the same handler type.
void Bm15Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    Wiring::BuildGame<Bm15SystemUIHandler>(scene, gameData, &sounds,
                                           &Bm15GameRuleManager::bm15GameEffectHandler, BuildField,
                                           &Bm15GameRuleManager::bm15GameUIHandler, BuildDigits);
}

void Bm15Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    Wiring::BuildGuide<Bm15GuideManager>(scene, gameData, BuildDemo);
}

} // namespace Games::BM15
