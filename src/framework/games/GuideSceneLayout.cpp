/*
 * Builds the guide scene from code and wires it to the game's guide manager. BuildPages makes the
 * canvas, lobby, introduction page and an empty, hidden board; BuildWithSliders or BuildWithStars
 * then puts one card of controls on that board. The layout gathers plain pointers to the objects
 * made, and a matching Assign copies them into the manager. MakeManagerObject has to run before
 * Assign, because the back button is bound to the behaviour it puts on the manager's object. Fixed
 * words come from the shared table, while the title and introduction text come from the game's own
 * table.
 */
#include "framework/games/GuideSceneLayout.h"

#include "framework/games/GameLabel.h"
#include "framework/games/GameText.h"
#include "framework/games/GameTheme.h"
#include "framework/games/SliderGuideManager.h"
#include "framework/games/StarBoardGuideManager.h"
#include "services/kit/SceneText.h"

#include "services/scenes/BackButtonEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Games::Common {

namespace ui = engine::ui;

namespace {

// The board's card stands at x 274 in a layout 2048 wide: 274 + 1500 leaves 274 on the right as
// well, so a new width needs a new x in both builders.
constexpr float kCardWidth = 1500;
constexpr float kStarSize = 96;
constexpr ui::Color kGray{0.70f, 0.71f, 0.74f, 1};
constexpr ui::Color kLitStar{1.0f, 0.74f, 0.10f, 1};

// The button is made with an empty label, and its words come from the shared table under `entry`.
// Callers keep the returned button by address, so it must go on living in the scene.
ui::Button& MakeActionButton(ui::UiParent parent, std::string name, ui::Box box, ui::Color color,
                             const char* entry, float textSize = GameTheme::kButtonTextSize) {
    auto& button = ui::MakeButton(parent, std::move(name), "", box);
    // Relies on the Image sitting on the button's own object, not on a child.
    button.gameObject().GetComponent<ui::Image>()->SetColor(color);
    if (auto* label = button.gameObject().GetComponentInChildren<ui::Text>(true))
        label->SetFontSize(textSize);
    kGameText.LocalizeLabel(button, entry);
    return button;
}

ui::Image& MakeCard(ui::UiParent parent, std::string name, ui::Box box) {
    auto& card = ui::MakePanel(parent, std::move(name), box, GameTheme::kCard);
    card.SetCornerRadius(40);
    return card;
}

// The page starts inactive, and the builders fill it while it is hidden.
ui::Image& MakeOverlayPage(ui::Canvas& canvas, std::string name, ui::Color color) {
    auto& page = ui::MakePanel(canvas, std::move(name), ui::Anchor::Stretch, color);
    page.gameObject().SetActive(false);
    return page;
}

// Lit and gray stars use the same sprite and differ in colour alone; shape and corner radius keep
// Picture's defaults.
Picture StarPicture(ui::Color color) {
    return {"game_star", color};
}
Picture ButtonPicture(ui::Color color) {
    return {"", color, ui::Image::Shape::Rectangle, 24};
}

} // namespace

// Makes what both kinds of board share. The slider, star and OK fields are still null or empty on
// return, and the board has no card yet.
GuideSceneLayout GuideSceneLayout::BuildPages(engine::Scene& scene, const GuideSceneContent& content) {
    GuideSceneLayout layout;
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    // The background takes no pointer hits, so it cannot catch a press meant for something else.
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, GameTheme::kBackground).SetRaycastTarget(false);

    auto& lobby = ui::MakeRect(canvas, "MainCanvas", ui::Anchor::Stretch).gameObject();
    layout.MainCanvas = &lobby;
    // The button has no action yet; AssignPages binds it once the manager's object exists.
    layout.btn_back = &MakeActionButton(lobby, "btn_back", {40, 40, 300, 130}, GameTheme::kQuiet, "KEY_BACK");
    auto& title = GameLabel::Make(lobby, "txt_title", {0, 220, 2048, 180}, 120, GameTheme::kOnDark);
    Kit::SceneText::Bind(title, {content.gameTable, "KEY_GAME_NAME"});
    // Centred in the 2048 wide layout: 624 + 800 + 624 = 2048. The other lobby buttons below it
    // share this x and width.
    layout.btn_start =
        &MakeActionButton(lobby, "btn_start", {624, 540, 800, 240}, GameTheme::kStart, "KEY_START", 88);
    layout.btn_introduction = &MakeActionButton(lobby, "btn_introduction", {624, 850, 800, 180},
                                                GameTheme::kAction, "KEY_INTRODUCTION");
    layout.btn_difficultyAdjustment =
        &MakeActionButton(lobby, "btn_difficultyAdjustment", {624, 1100, 800, 180}, GameTheme::kAction,
                          "KEY_DIFFICULTY_ADJUSTMENT");

    auto& introduction = ui::MakeRect(canvas, "IntroductionCanvas", ui::Anchor::Stretch).gameObject();
    layout.IntroductionCanvas = &introduction;
    auto& introTitle = GameLabel::Make(introduction, "txt_introductionTitle", {0, 50, 2048, 150},
                                       GameTheme::kTitleSize, GameTheme::kOnDark);
    kGameText.Localize(introTitle, "KEY_INTRODUCTION");
    auto& card = MakeCard(introduction, "Card", {124, 220, 1800, 1050});
    // The text ends at 50 + 330 = 380 and the game's example area starts at 400, so a taller text
    // box would run into the example.
    auto& text = GameLabel::Make(card, "txt_introduction", {70, 50, 1660, 330}, GameTheme::kBodySize,
                                 GameTheme::kOnCard, ui::TextAnchor::UpperLeft);
    text.SetBold(false);
    Kit::SceneText::Bind(text, {content.gameTable, content.introductionEntry});
    layout.introductionContent =
        &ui::MakeRect(card, "IntroductionContent", {70, 400, 1660, 600}).gameObject();
    layout.btn_introductionReturn = &MakeActionButton(introduction, "btn_introductionReturn",
                                                      {774, 1320, 500, 170}, GameTheme::kQuiet, "KEY_RETURN");
    // With this page and the board both inactive, the lobby is the page that shows first.
    introduction.SetActive(false);

    auto& board = MakeOverlayPage(canvas, "difficultyAdjustmentBoard", GameTheme::kOverlay);
    layout.difficultyAdjustmentBoard = &board.gameObject();
    return layout;
}

// Leaves the star fields empty, so the result belongs with the Assign overload for
// SliderGuideManager.
GuideSceneLayout GuideSceneLayout::BuildWithSliders(engine::Scene& scene, const GuideSceneContent& content) {
    auto layout = BuildPages(scene, content);
    auto& card = MakeCard(*layout.difficultyAdjustmentBoard, "Card", {274, 238, kCardWidth, 1060});
    layout.BuildSliderBoard(card.gameObject());
    return layout;
}

// Leaves the slider fields null, so the result belongs with the Assign overload for
// StarBoardGuideManager. The two counts set how many star buttons each row gets.
GuideSceneLayout GuideSceneLayout::BuildWithStars(engine::Scene& scene, const GuideSceneContent& content,
                                                  int difficultyStars, int timeStars) {
    auto layout = BuildPages(scene, content);
    auto& card = MakeCard(*layout.difficultyAdjustmentBoard, "Card", {274, 238, kCardWidth, 1060});
    layout.BuildStarBoard(card.gameObject(), difficultyStars, timeStars);
    return layout;
}

void GuideSceneLayout::BuildSliderBoard(engine::GameObject& card) {
    auto& title = GameLabel::Make(card, "txt_boardTitle", {0, 40, kCardWidth, 130}, GameTheme::kTitleSize,
                                  GameTheme::kOnCard);
    kGameText.Localize(title, "KEY_DIFFICULTY_ADJUSTMENT");
    // Builds one row and stores its slider and value text through the reference parameters, which
    // are this layout's own fields. Offsets count from `top`: for 220 the label starts at 220, the
    // value at 320 and the slider at 350.
    const auto axis = [&card](const char* name, const char* entry, float top, ui::Slider*& slider,
                              ui::Text*& value) {
        auto& label = GameLabel::Make(card, std::string("txt_") + name + "Label", {100, top, 900, 110},
                                      GameTheme::kBodySize, GameTheme::kOnCard, ui::TextAnchor::MiddleLeft);
        kGameText.Localize(label, entry);
        slider = &ui::MakeSlider(card, name, {100, top + 130, 1050, 110}, 1, 10, 1, true);
        value = &GameLabel::Make(card, std::string("txt_") + name + "Value", {1200, top + 100, 220, 170}, 100,
                                 GameTheme::kOnCard);
    };
    // The first row's value ends at 320 + 170 = 490, which leaves 50 before the second row at 540.
    axis("difficulty", "KEY_DIFFICULTY", 220, difficulty, txt_difficultyValue);
    axis("time", "KEY_MINUTES", 540, time, txt_timeValue);
    // The same field serves both boards: here it reads as close and stands alone, on the star
    // board it reads as cancel beside an OK button.
    btn_cancelDifficultyAdjustmentBoard = &MakeActionButton(
        card, "btn_cancelDifficultyAdjustmentBoard", {500, 870, 500, 150}, GameTheme::kAction, "KEY_CLOSE");
}

void GuideSceneLayout::BuildStarBoard(engine::GameObject& card, int difficultyStars, int timeStars) {
    auto& title = GameLabel::Make(card, "txt_boardTitle", {0, 40, kCardWidth, 130}, GameTheme::kTitleSize,
                                  GameTheme::kOnCard);
    kGameText.Localize(title, "KEY_DIFFICULTY_ADJUSTMENT");
    // Builds one row: a minus button at the left edge, a plus button at the right edge and `count`
    // stars spread between them. The buttons and stars go into the fields passed by reference.
    const auto axis = [&card](const char* name, const char* entry, float top, int count, ui::Button*& minus,
                              ui::Button*& plus, std::vector<ui::Button*>& stars) {
        auto& label = GameLabel::Make(card, std::string("txt_") + name + "Label", {80, top, 900, 110},
                                      GameTheme::kBodySize, GameTheme::kOnCard, ui::TextAnchor::MiddleLeft);
        kGameText.Localize(label, entry);
        const float row = top + 130;
        minus = &ui::MakeButton(card, std::string(name) + "_minus", "−", {60, row, 140, 140});
        plus = &ui::MakeButton(card, std::string(name) + "_plus", "+", {kCardWidth - 200, row, 140, 140});
        // Keeps 230 free on each side for the minus and plus buttons, which leaves 1500 - 460 =
        // 1040 for the stars.
        const float span = kCardWidth - 2 * 230;
        // Ten stars get a pitch of 104, wider than the 96 of a star; from eleven on the pitch is
        // below 96 and neighbours overlap. A count of zero or less gives no stars and avoids a
        // division by zero.
        const float pitch = count > 0 ? span / static_cast<float>(count) : 0;
        for (int i = 0; i < count; ++i) {
            // Centres each star in its slot: with ten stars the first is at 230 + (104 - 96) / 2 =
            // 234 and the last at 1170.
            const float x = 230 + pitch * static_cast<float>(i) + (pitch - kStarSize) / 2;
            // Object names count from 1 but the vector from 0, so "difficulty_star1" is
            // difficulty_stars[0]. The 22 added to the row centres a 96 high star beside the 140
            // high buttons.
            auto& star = ui::MakeButton(card, std::string(name) + "_star" + std::to_string(i + 1), "",
                                        {x, row + 22, kStarSize, kStarSize});
            StarPicture(kGray).ApplyTo(*star.gameObject().GetComponent<ui::Image>());
            // Pushed from left to right, so the index in the vector is the star's place in the
            // row.
            stars.push_back(&star);
        }
    };
    axis("difficulty", "KEY_DIFFICULTY", 200, difficultyStars, difficulty_minus, difficulty_plus,
         difficulty_stars);
    axis("time", "KEY_MINUTES", 520, timeStars, time_minus, time_plus, time_stars);
    Button_OK = &MakeActionButton(card, "Button_OK", {200, 870, 500, 150}, GameTheme::kStart, "KEY_OK");
    btn_cancelDifficultyAdjustmentBoard = &MakeActionButton(
        card, "btn_cancelDifficultyAdjustmentBoard", {800, 870, 500, 150}, GameTheme::kQuiet, "KEY_CANCEL");
}

// The behaviour goes on the same object that AddManager gives the manager, which is where
// AssignPages looks for it.
engine::GameObject& GuideSceneLayout::MakeManagerObject(engine::Scene& scene, std::string name) {
    auto& object = scene.CreateRoot(std::move(name));
    object.AddComponent<::Common::ButtonEvents::BackButtonEvent>();
    return object;
}

// Copies the pointers common to both managers, then binds the back button.
void GuideSceneLayout::AssignPages(GameGuideManager& manager) const {
    manager.MainCanvas = MainCanvas;
    manager.IntroductionCanvas = IntroductionCanvas;
    manager.btn_introduction = btn_introduction;
    manager.btn_start = btn_start;
    manager.btn_difficultyAdjustment = btn_difficultyAdjustment;
    manager.btn_introductionReturn = btn_introductionReturn;
    manager.difficultyAdjustmentBoard = difficultyAdjustmentBoard;
    manager.btn_cancelDifficultyAdjustmentBoard = btn_cancelDifficultyAdjustmentBoard;
    // Without the behaviour or the button, the back button stays unbound. The handler holds a
    // plain pointer, so the manager's object must live as long as the button can be pressed.
    if (auto* back = manager.gameObject().GetComponent<::Common::ButtonEvents::BackButtonEvent>();
        back && btn_back)
        btn_back->onClick.Bind([back] { back->BackToRootScene(false); });
}

void GuideSceneLayout::Assign(SliderGuideManager& manager) const {
    AssignPages(manager);
    manager.difficulty = difficulty;
    manager.time = time;
    manager.txt_difficultyValue = txt_difficultyValue;
    manager.txt_timeValue = txt_timeValue;
}

// The star vectors are copied, but their entries still point at the same buttons in the scene.
void GuideSceneLayout::Assign(StarBoardGuideManager& manager) const {
    AssignPages(manager);
    manager.difficulty_plus = difficulty_plus;
    manager.difficulty_minus = difficulty_minus;
    manager.time_plus = time_plus;
    manager.time_minus = time_minus;
    manager.difficulty_stars = difficulty_stars;
    manager.time_stars = time_stars;
    manager.Button_OK = Button_OK;
    // Hands over the pictures for lit and gray stars and for gray plus and minus buttons, so the
    // colours stay defined in this one place.
    manager.star_default = StarPicture(kLitStar);
    manager.gray_star = StarPicture(kGray);
    manager.gray_plus = ButtonPicture(kGray);
    manager.gray_minus = ButtonPicture(kGray);
}

} // namespace Games::Common
