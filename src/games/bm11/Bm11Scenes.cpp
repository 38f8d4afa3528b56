/*
 * Builds the game scene and its guide and hands the created objects to the components that drive
 * them. BuildGame adds the effect and UI handlers first, lets BuildPlayArea fill them while it
 * lays out the board, and calls Connect last, once the frame, board and rule manager exist.
 * BuildGuide puts a smaller board on the introduction page and fills the manager's demo. List
 * positions carry meaning: place i goes with mark i, and button i with hint mark i.
 */
#include "games/bm11/Bm11Scenes.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSceneWiring.h"
#include "framework/games/GameTheme.h"
#include "framework/games/GuideSceneLayout.h"
#include "games/bm11/Bm11Cards.h"
#include "games/bm11/Bm11GameEffectHandler.h"
#include "games/bm11/Bm11GameRuleManager.h"
#include "games/bm11/Bm11GameUIHandler.h"
#include "games/bm11/Bm11GuideManager.h"
#include "games/bm11/Bm11SystemUIHandler.h"
#include "games/bm11/CardOrderDemo.h"
#include "services/kit/SceneText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTheme.h"

#include <algorithm>
#include <string>

namespace Games::BM11 {

using Wiring = Common::GameSceneWiring<Bm11Scenes>;

namespace ui = engine::ui;
using Common::GameTheme;

namespace {

// The bands share one vertical axis: the row fills y 150 to 570 and its marks hang down to 645,
// the all-correct banner takes 700 to 900, and the hint marks begin at 968, 22 above the buttons.
// Moving one band means checking its neighbours.
constexpr float kScreenWidth = 2048;
constexpr float kPlaceWidth = 300, kPlaceHeight = 420, kPlaceGap = 60, kRowTop = 150;
constexpr float kButtonWidth = 240, kButtonHeight = 330, kButtonGap = 40, kButtonTop = 990;
constexpr float kMarkSide = 150;
constexpr ui::Color kHint{1.0f, 0.84f, 0.10f, 1};
constexpr ui::Color kAllCorrect{0.16f, 0.55f, 0.27f, 1};

// Left edge that centres count boxes in span, with one gap fewer than boxes. Four places take 4 *
// 300 + 3 * 60 = 1380, so the row starts at (2048 - 1380) / 2 = 334.
float RowLeft(int count, float width, float gap, float span) {
    return (span - (static_cast<float>(count) * width + static_cast<float>(count - 1) * gap)) / 2;
}

// A card: its image with the label filling it.
ui::Image& MakeCard(ui::UiParent parent, std::string name, ui::Box box, float labelSize,
                    const CardSprite& look) {
    auto& card = ui::MakeImage(parent, std::move(name), box);
    card.SetRaycastTarget(false);
    auto& label = ui::MakeText(card, "Label", "", {0, 0, box.w, box.h}, labelSize);
    label.SetBold(true);
    label.SetRaycastTarget(false);
    // The look goes on last because ApplyTo searches for a text under the card; before the label
    // exists it would dress the body alone.
    look.ApplyTo(card);
    return card;
}

engine::GameObject& MakeHintMark(ui::UiParent parent, std::string name, ui::Box box) {
    // The mark reaches 22 past the box on each side, so a 240 by 330 button gets a 284 by 374 mark
    // that sticks out around it.
    auto& mark =
        ui::MakeImage(parent, std::move(name), {box.x - 22, box.y - 22, box.w + 44, box.h + 44}, kHint);
    mark.SetCornerRadius(40);
    mark.SetRaycastTarget(false);
    mark.gameObject().SetActive(false);
    return mark.gameObject();
}

ui::Image& MakeMark(ui::UiParent parent, std::string name, ui::Box card, float side) {
    // Centred across the card and straddling its lower edge: a mark of 150 on a place at y 150
    // with height 420 starts at 150 + 420 - 75 = 495, half on the card and half below.
    auto& mark = ui::MakeImage(parent, std::move(name),
                               {card.x + (card.w - side) / 2, card.y + card.h - side / 2, side, side});
    mark.SetSprite("game_correct");
    mark.SetRaycastTarget(false);
    mark.gameObject().SetActive(false);
    return mark;
}

// The tick gets a square as wide as the banner is high; the score gets the rest, less 0.3 of the
// height as a right margin. At 640 by 200 that is 200 for the tick, 380 for the score and 60 left
// free. scoreText may be null when the caller has no use for the score text.
engine::GameObject& MakeAllCorrect(ui::UiParent parent, ui::Box box, float textSize, ui::Text** scoreText) {
    auto& banner = ui::MakeImage(parent, "allCorrectPrompt", box, kAllCorrect);
    banner.SetCornerRadius(box.h / 2);
    banner.SetRaycastTarget(false);
    auto& tick = ui::MakeText(banner, "txt_allCorrect", "✓", {0, 0, box.h, box.h}, textSize);
    tick.SetColor(GameTheme::kOnDark);
    tick.SetRaycastTarget(false);
    auto& score =
        ui::MakeText(banner, "Text_AddScore", "", {box.h, 0, box.w - box.h * 1.3f, box.h}, textSize);
    score.SetColor(GameTheme::kOnDark);
    score.SetBold(true);
    score.SetRaycastTarget(false);
    if (scoreText) *scoreText = &score;
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

} // namespace

Bm11Scenes::Board Bm11Scenes::BuildPlayArea(engine::GameObject& playArea, const CardSet& cards,
                                            Bm11GameEffectHandler& effect, Bm11GameUIHandler& view) {
    Board board;
    auto& prompt =
        ui::MakeText(playArea, "Text_Prompt", "", {0, 20, kScreenWidth, 110}, GameTheme::kButtonTextSize);
    prompt.SetColor(GameTheme::kOnDark);
    Kit::SceneText::Bind(prompt, {cards.table, view.memorisePromptEntry});
    view.Text_Prompt = prompt.gameObject().GetComponent<engine::LocalizeStringEvent>();

    const float rowLeft = RowLeft(kPlaces, kPlaceWidth, kPlaceGap, kScreenWidth);
    for (int i = 0; i < kPlaces; ++i) {
        const ui::Box box{rowLeft + static_cast<float>(i) * (kPlaceWidth + kPlaceGap), kRowTop, kPlaceWidth,
                          kPlaceHeight};
        board.places.push_back(&MakeCard(playArea, "img_topic" + std::to_string(i + 1), box,
                                         cards.placeLabelSize, cards.rowBack));
        effect.img_answer.push_back(
            &MakeMark(playArea, "img_answer" + std::to_string(i + 1), box, kMarkSide));
    }
    effect.correct = {"game_correct"};
    effect.fault = {"game_fault"};
    effect.allCorrectPrompt =
        &MakeAllCorrect(playArea, {(kScreenWidth - 640) / 2, 700, 640, 200}, 110, &effect.Text_AddScore);

    const float buttonLeft = RowLeft(kAnswerButtons, kButtonWidth, kButtonGap, kScreenWidth);
    for (int i = 0; i < kAnswerButtons; ++i) {
        const ui::Box box{buttonLeft + static_cast<float>(i) * (kButtonWidth + kButtonGap), kButtonTop,
                          kButtonWidth, kButtonHeight};
        // SetNextPromptIndex uses a button's index to pick its hint mark, so both lists must grow
        // once per pass.
        view.go_prompt.push_back(&MakeHintMark(playArea, "go_prompt" + std::to_string(i + 1), box));
        auto& button = ui::MakeButton(playArea, "btn_answer" + std::to_string(i + 1), "", box);
        auto* image = button.gameObject().GetComponent<ui::Image>();
        // Size and weight are set here because ApplyTo changes the label's text and colour but
        // neither of these.
        if (auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
            label->SetFontSize(cards.buttonLabelSize);
            label->SetBold(true);
        }
        if (image) cards.buttonBack.ApplyTo(*image);
        board.answerButtons.push_back(&button);
    }
    return board;
}

void Bm11Scenes::Connect(const Common::GameSceneFrame& frame, Bm11GameRuleManager& manager,
                         const Board& board, const CardSet& cards, Bm11GameEffectHandler& effect,
                         Bm11GameUIHandler& view, GameDataScriptableObject* gameData,
                         const Common::AnswerSounds& sounds) {
    frame.Connect(manager);
    sounds.BindTo(manager);
    manager.gameData = gameData;
    // Card numbers in a question are indexes into the faces, so the manager needs the same deck
    // that dressed the board.
    manager.pokerCards = cards.faces;
    manager.pokerBackground = cards.buttonBack;
    manager.pokerQuestionBackground = cards.rowBack;
    manager.grp_answerButtons = board.answerButtons;
    manager.img_topics = board.places;
    manager.bm11GameUIHandler = &view;
    manager.bm11GameEffectHandler = &effect;
}

void Bm11Scenes::BuildDemo(engine::GameObject& content, const CardSet& cards, CardOrderDemo& demo) {
    constexpr float kWidth = 1660, kHeight = 600;
    constexpr float kPlaceW = 160, kPlaceH = 220, kAnswerW = 150, kAnswerH = 205, kGap = 40;
    auto& backdrop =
        ui::MakeImage(content, "DemoBackground", {0, 0, kWidth, kHeight}, GameTheme::kBackground);
    backdrop.SetCornerRadius(30);
    backdrop.SetRaycastTarget(false);
    // The demo keeps copies, since the deck is a local of BuildGuide and is gone by the time the
    // animation runs.
    demo.pokerCards = cards.faces;
    demo.pokerCardBackground = cards.buttonBack;
    demo.pokerQuestionBackground = cards.rowBack;
    // The places start at (1660 - 760) / 2 = 450 and end at 1210, which leaves room for the banner
    // at x 1250.
    const float placeLeft = RowLeft(CardOrderDemo::kPlaces, kPlaceW, kGap, kWidth);
    for (int i = 0; i < CardOrderDemo::kPlaces; ++i) {
        const ui::Box box{placeLeft + static_cast<float>(i) * (kPlaceW + kGap), 30, kPlaceW, kPlaceH};
        demo.img_topics.push_back(&MakeCard(backdrop, "DemoPlace" + std::to_string(i + 1), box,
                                            cards.demoLabelSize, cards.rowBack));
        auto& tick = MakeMark(backdrop, "DemoTick" + std::to_string(i + 1), box, 80);
        demo.go_correctPrompt.push_back(&tick.gameObject());
    }
    const float answerLeft = RowLeft(CardOrderDemo::kAnswerCards, kAnswerW, kGap, kWidth);
    for (int i = 0; i < CardOrderDemo::kAnswerCards; ++i) {
        const ui::Box box{answerLeft + static_cast<float>(i) * (kAnswerW + kGap), 360, kAnswerW, kAnswerH};
        demo.go_prompt.push_back(&MakeHintMark(backdrop, "DemoPrompt" + std::to_string(i + 1), box));
        // Labels are a tenth smaller than on the places, 57.6 for the default 64, but not below
        // the theme's minimum. The row back used here is also what StartAnimation restores on a
        // restart.
        demo.img_answer.push_back(&MakeCard(backdrop, "DemoAnswer" + std::to_string(i + 1), box,
                                            std::max(cards.demoLabelSize * 0.9f, ui::UiTheme::kMinTextSize),
                                            cards.rowBack));
    }
    // Null because the demo shows no points; the banner's score text stays empty.
    demo.go_allCorrect = &MakeAllCorrect(backdrop, {1250, 60, 360, 160}, 90, nullptr);
}

void Bm11Scenes::BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                           const Common::AnswerSounds& sounds) {
    const auto cards = Bm11Cards::Deck();
    auto frame = Common::GameSceneFrame::Build(scene);
    auto& effect = frame.playArea->AddComponent<Bm11GameEffectHandler>();
    auto& view = frame.playArea->AddComponent<Bm11GameUIHandler>();
    const auto board = BuildPlayArea(*frame.playArea, cards, effect, view);
    frame.AttachSystemBar(frame.systemBar->AddComponent<Bm11SystemUIHandler>());
    auto& manager = Common::GameSceneFrame::MakeRuleManagerObject(scene, kRuleManagerObject)
                        .AddComponent<Bm11GameRuleManager>();
    Connect(frame, manager, board, cards, effect, view, gameData, sounds);
}

void Bm11Scenes::BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData) {
    const auto cards = Bm11Cards::Deck();
    auto layout = Wiring::GuideWithSliders(scene);
    auto& manager = Wiring::AddGuideManager<Bm11GuideManager>(layout, scene, gameData);
    BuildDemo(*layout.introductionContent, cards, manager.demo);
}

} // namespace Games::BM11
