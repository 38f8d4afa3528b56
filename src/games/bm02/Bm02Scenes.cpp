/*
 * Builds the game and guide screens in code and hands their parts to the components that drive
 * them. BuildGame makes the frame, fills the picture sets and lays out the play area before it
 * creates the rule manager, so the manager is connected to handlers whose pointers are already
 * set. BuildGuide makes the layout and its manager, then adds the introduction page. Object names,
 * example pictures and the caption table come in as arguments, so the same layout code can serve
 * with other values.
 */
#include "games/bm02/Bm02Scenes.h"

#include "framework/games/GameLabel.h"
#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameText.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm02/Bm02GameEffectHandler.h"
#include "games/bm02/Bm02GameRuleManager.h"
#include "games/bm02/Bm02GameUIHandler.h"
#include "games/bm02/Bm02GuideManager.h"
#include "games/bm02/Bm02Pictures.h"
#include "games/bm02/Bm02SystemUIHandler.h"
#include "services/kit/SceneText.h"

#include "engine/anim/Animator.h"
#include "engine/anim/StateTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Games::BM02 {

using Wiring = Common::GameSceneWiring<Bm02Scenes>;

namespace ui = engine::ui;
using Common::GameLabel;
using Common::GameTheme;

namespace {

// The boxes below are centred in this width by hand: the topic card at 624, 800 wide, leaves
// another 624 on its right. A new width means new x values throughout.
constexpr float kScreenWidth = 2048;
constexpr float kPictureSize = 500;
constexpr ui::Color kHint{1.0f, 0.88f, 0.25f, 1};
constexpr ui::Color kDifferent{0.60f, 0.20f, 0.0f, 1};
constexpr ui::Color kOutline{0.10f, 0.10f, 0.12f, 1};

// A picture with its mark; the outline keeps light colours visible on the white card.
ui::Image& MakePicture(ui::UiParent parent, std::string name, ui::Box box, float markSize, ui::Text*& mark) {
    auto& image = ui::MakeImage(parent, std::move(name), box);
    image.SetOutline(8, kOutline);
    image.SetRaycastTarget(false);
    // The mark is a child of the picture with a box of the same size at 0, 0, so it covers the
    // picture wherever that is placed.
    mark = &GameLabel::Make(image, "txt_topicGlyph", {0, 0, box.w, box.h}, markSize, kOutline);
    mark->SetRaycastTarget(false);
    return image;
}

// Sets the same three things as ChageGraph does in play, for the guide's pictures, which are
// filled once when built.
void ShowPicture(const TopicPicture& picture, ui::Image& image, ui::Text& mark) {
    picture.shape.ApplyTo(image);
    mark.SetText(picture.glyph);
    mark.SetColor(picture.glyphColor);
}

// Makes an answer button together with the glow that serves as its hint hand, returned through
// hand. The glow is the button's sibling, made first so that the button lies over it and only a
// rim shows. A 600 by 300 button at 324, 920 gets a 672 by 372 glow at 288, 884, which is 36 more
// on each side.
ui::Button& MakeAnswerButton(ui::UiParent parent, const std::string& name, const std::string& handName,
                             ui::Box box, ui::Color color, const char* entry, engine::GameObject*& hand) {
    auto& glow = ui::MakeImage(parent, handName, {box.x - 36, box.y - 36, box.w + 72, box.h + 72}, kHint);
    glow.SetCornerRadius(70);
    glow.SetRaycastTarget(false);
    // Hidden until the view's prompt countdown runs out.
    glow.gameObject().SetActive(false);
    hand = &glow.gameObject();
    auto& button = ui::MakeButton(parent, name, "", box);
    // The image is used without a check, so the button must carry one; a missing label is just
    // passed over.
    auto* image = button.gameObject().GetComponent<ui::Image>();
    image->SetColor(color);
    image->SetCornerRadius(50);
    if (auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
        label->SetFontSize(120);
        label->SetBold(true);
        label->SetColor(GameTheme::kOnDark);
    }
    // The words come from this binding, which is why the button is made with an empty caption.
    Kit::SceneText::BindLabel(button, {Bm02Scenes::kTable, entry});
    return button;
}

void BuildWaitingScreen(ui::UiParent playArea, Bm02GameUIHandler& view,
                        const Bm02Scenes::ObjectNames& names) {
    auto& waiting = ui::MakePanel(playArea, names.waitingGroup, ui::Anchor::Stretch, GameTheme::kOverlay);
    view.Group_WaitingUI = &waiting.gameObject();
    auto& card = ui::MakePanel(waiting, "Card", {324, 330, 1400, 720}, GameTheme::kCard);
    card.SetCornerRadius(40);
    auto& message = ui::MakeText(card, "txt_waiting", "", {60, 50, 1280, 320}, GameTheme::kBodySize);
    message.SetColor(GameTheme::kOnCard);
    Kit::SceneText::Bind(message, {Bm02Scenes::kTable, "KEY_WAITING"});
    // Centred in the card: 300 on the left, 800 wide, 300 on the right.
    auto& start = ui::MakeButton(card, names.startButton, "", {300, 420, 800, 230});
    start.gameObject().GetComponent<ui::Image>()->SetColor(GameTheme::kStart);
    if (auto* label = start.gameObject().GetComponentInChildren<ui::Text>(true)) label->SetFontSize(88);
    // This caption comes from the shared game text, while the message above is bound to this
    // game's own table.
    Common::kGameText.LocalizeLabel(start, "KEY_START");
    view.Button_Start = &start;
}

} // namespace

// Lays out the play area and writes the parts into the effect handler and the view. The picture
// sets are not filled here; that is left to the caller.
void Bm02Scenes::BuildPlayArea(engine::GameObject& playArea, Bm02GameEffectHandler& effect,
                               Bm02GameUIHandler& view, const ObjectNames& names) {
    auto& card = ui::MakePanel(playArea, "TopicCard", {624, 40, 800, 640}, GameTheme::kCard);
    card.SetCornerRadius(48);
    card.SetRaycastTarget(false);
    // Centred in the 800 by 640 card: 150 + 500 + 150 across and 70 + 500 + 70 down. The call also
    // sets txt_topicGlyph through its last argument.
    effect.CurrentTopic = &MakePicture(card, names.currentTopic, {150, 70, kPictureSize, kPictureSize}, 300,
                                       effect.txt_topicGlyph);

    auto& mark = ui::MakeImage(playArea, names.answerResult, {1560, 180, 300, 300});
    mark.SetRaycastTarget(false);
    // ShowAnswerResult turns the mark on, and the next picture swap turns it off again.
    mark.gameObject().SetActive(false);
    effect.AnswerResult = &mark;
    auto& score =
        GameLabel::Make(playArea, "Text_AddScore", {1510, 500, 400, 130}, 100, {1.0f, 0.84f, 0.25f, 1});
    effect.Text_AddScore = &score;
    effect.correct = Bm02Pictures::Correct();
    effect.fault = Bm02Pictures::Fault();

    // The question, both answer buttons and their hands share this group, so the start button can
    // bring them up with one call.
    auto& playing = ui::MakeRect(playArea, names.playingGroup, ui::Anchor::Stretch).gameObject();
    view.Group_PlayingUI = &playing;
    view.Text_Prompt =
        &GameLabel::Make(playing, "Text_Prompt", {0, 730, kScreenWidth, 110}, 64, GameTheme::kOnDark);
    // The two buttons span 324 to 924 and 1124 to 1724, which leaves a gap of 200 and equal
    // margins of 324.
    view.Button_Same = &MakeAnswerButton(playing, names.sameButton, "PromptHand_Same", {324, 920, 600, 300},
                                         GameTheme::kStart, "KEY_SAME", view.PromptHand_Same);
    view.Button_Different =
        &MakeAnswerButton(playing, names.differentButton, "PromptHand_Different", {1124, 920, 600, 300},
                          kDifferent, "KEY_DIFFERENT", view.PromptHand_Different);
    // Off until the start button is tapped, so no answer can be given from the waiting screen.
    playing.SetActive(false);
    // Built last so that it lies over everything else in the play area.
    BuildWaitingScreen(playArea, view, names);
}

void Bm02Scenes::Connect(const Common::GameSceneFrame& frame, Bm02GameRuleManager& manager,
                         Bm02GameEffectHandler& effect, Bm02GameUIHandler& view,
                         GameDataScriptableObject* gameData) {
    frame.Connect(manager);
    // The manager's OnCreate reads gameData without a null check and wires the view, so these have
    // to be set before it runs.
    manager.gameData = gameData;
    manager.bm02GameEffectHandler = &effect;
    manager.bm02GameUIHandler = &view;
}

void Bm02Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& effect = frame.playArea->AddComponent<Bm02GameEffectHandler>();
    // The lists must be filled before the manager sets up its first picture, which reads the size
    // of the set it drew and logs an error when that is 0.
    effect.circleTopics = Bm02Pictures::Circles();
    effect.wordTopics = Bm02Pictures::Words();
    effect.squareTopics = Bm02Pictures::Squares();
    effect.trapezoidTopics = Bm02Pictures::Trapezoids();
    auto& view = frame.playArea->AddComponent<Bm02GameUIHandler>();
    BuildPlayArea(*frame.playArea, effect, view, ObjectNames{});
    frame.AttachSystemBar(frame.systemBar->AddComponent<Bm02SystemUIHandler>());
    auto& manager = Common::GameSceneFrame::MakeRuleManagerObject(scene, kRuleManagerObject)
                        .AddComponent<Bm02GameRuleManager>();
    Connect(frame, manager, effect, view, gameData);
    sounds.BindTo(manager);
}

void Bm02Scenes::BuildIntroduction(const Common::GuideSceneLayout& layout, Bm02GuideManager& manager,
                                   const TopicPicture& first, const TopicPicture& other,
                                   const std::string& gameTable) {
    auto& content = *layout.introductionContent;
    auto& example = ui::MakeRect(content, "Example", ui::Anchor::Stretch).gameObject();
    // The group lets the alpha tweens below fade the pictures and captions as one.
    example.AddComponent<ui::CanvasGroup>();
    // The second picture repeats the first to show a same answer, and the third changes to show a
    // different one.
    const TopicPicture* shown[] = {&first, &first, &other};
    const char* captions[] = {"KEY_EXAMPLE_FIRST", "KEY_EXAMPLE_SAME", "KEY_EXAMPLE_DIFFERENT"};
    for (int i = 0; i < 3; ++i) {
        // The pictures start at 130, 650 and 1170. Each is 360 wide, and its caption begins 80
        // further left at 520 wide, so the two share a centre and the captions meet edge to edge:
        // 50 to 570, 570 to 1090, 1090 to 1610.
        const float x = 130 + static_cast<float>(i) * 520;
        ui::Text* mark = nullptr;
        auto& picture =
            MakePicture(example, "ExamplePicture" + std::to_string(i + 1), {x, 20, 360, 360}, 200, mark);
        ShowPicture(*shown[i], picture, *mark);
        auto& caption = GameLabel::Make(example, "txt_exampleCaption" + std::to_string(i + 1),
                                        {x - 80, 410, 520, 160}, GameTheme::kBodySize, GameTheme::kOnCard);
        Kit::SceneText::Bind(caption, {gameTable, captions[i]});
    }
    auto& animator = example.AddComponent<engine::Animator>();
    // This state ends at alpha 0 and the next at alpha 1, so returning to it hides the example
    // again. The names must be the ones the guide manager plays.
    animator.AddState(Bm02GuideManager::kDefaultState, 0.1f)
        .tweens.push_back(engine::StateTween::Alpha(0, 0));
    animator.AddState(Bm02GuideManager::kIntroductionState, 1.0f)
        .tweens.push_back(engine::StateTween::Alpha(0, 1));
    manager.anim_introduction = &animator;

    auto& tapToPlay = ui::MakeButton(content, "btn_clickToIntroduction", "", {430, 180, 800, 220});
    tapToPlay.gameObject().GetComponent<ui::Image>()->SetColor(GameTheme::kAction);
    if (auto* label = tapToPlay.gameObject().GetComponentInChildren<ui::Text>(true)) label->SetFontSize(72);
    // The button always takes its words from this game's table, even when gameTable gives the
    // captions another one.
    Kit::SceneText::BindLabel(tapToPlay, {kTable, "KEY_CLICK_TO_INTRODUCTION"});
    tapToPlay.gameObject().SetActive(false);
    // The manager subscribes to the button in its OnCreate, so the pointer has to be set before
    // that runs.
    manager.btn_clickToIntroduction = &tapToPlay;
}

void Bm02Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    auto layout = Wiring::GuideWithSliders(scene);
    auto& manager = Wiring::AddGuideManager<Bm02GuideManager>(layout, scene, gameData);
    // Kept in a local because BuildIntroduction takes references to its entries. Entries 0 and 1
    // are the red and the blue circle, so the example differs by colour alone.
    const auto circles = Bm02Pictures::Circles();
    BuildIntroduction(layout, manager, circles[0], circles[1], kTable);
}

} // namespace Games::BM02
