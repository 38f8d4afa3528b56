/*
 * Builds the widget trees of two result screens in code and registers their builders by scene
 * name. Each builder makes a canvas, puts the screen's handler component on it, then creates the
 * panels and stores a pointer to every part the handler must update in that handler's fields.
 * Nothing is computed here: scores start as "-", gauges start empty, and warnings and coach
 * buttons start hidden until the handler changes them. Boxes are x, y, width and height relative
 * to their parent, laid out for a canvas 2048 wide.
 */
#include "screens/results/ResultScenes.h"

#include "screens/results/V1/TrainingResultSceneHandler.h"
#include "screens/results/V2/TrainingResultSceneHandler.h"

#include "framework/games/CommentTextScriptableObject.h"

#include "core/SceneNames.h"
#include "core/SmartString.h"
#include "framework/widgets/CircleFillHandler.h"
#include "framework/widgets/QuarterCircleFillHandler.h"
#include "screens/training/RecommendedTrainingListBuilder.h"
#include "screens/training/RecommendedTrainingListController.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"

#include "services/scenes/AppAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/UiBuilder.h"

#include <array>
#include <memory>
#include <string>

namespace {

namespace ui = engine::ui;
using Games::Common::V2::TrainingResultSceneHandler;
using Shapes = Kit::SceneShapes;

// Passed to the recommended list's builder as its number of tiles, which share one strip 1928
// wide.
constexpr int kRecommendedTiles = 4;
// Also paints the inner discs and the ring's centre, so it has to match the panel colour behind
// them; otherwise the holes show up as patches.
constexpr engine::render::Color kCard{1, 1, 1, 1};
constexpr engine::render::Color kGaugeTrack{0.86f, 0.87f, 0.89f, 1};
constexpr engine::render::Color kRingColor{0.18f, 0.62f, 0.31f, 1};
constexpr float kHeadlineSize = 80;
constexpr float kLineSize = 54;
constexpr float kSmallSize = 46;
// Both screens take their labels from this one maker, so KEY_HOME on the second screen's back
// button is the same entry as on the first screen's home button.
constexpr Kit::SceneText kText{"TrainingResult", kLineSize, ui::TextAnchor::MiddleLeft};

// Pointers to parts that already stand in the scene; BuildAbilityPanel copies them into the
// handler's fields and the struct is then dropped.
struct AbilityCell {
    KORVANTIS_UIPackage::QuarterCircleFillHandler* gauge = nullptr;
    ui::Text* score = nullptr;
    ui::Text* level = nullptr;
};

// A quarter ring from twelve to three o'clock around the cell's lower-left gauge corner.
AbilityCell BuildAbilityCell(ui::UiParent panel, const char* name, const char* labelEntry, ui::Box cell) {
    constexpr float kRadius = 190;
    constexpr float kInnerRadius = 110;
    auto& area = ui::MakeRect(panel, name, cell);
    // The gauge's centre is the corner of the quarter, not the middle of the cell. With a cell 232
    // wide, cornerX is (232 - 190) / 2 = 21 and cornerY is 200, so the visible quarter covers x 21
    // to 211 and y 10 to 200.
    const float cornerX = (cell.w - kRadius) / 2;
    const float cornerY = kRadius + 10;
    // The discs are full circles around that corner, so their boxes reach outside the cell: outer
    // starts at x 21 - 190 = -169 and is 380 wide. Only the quarter that is filled shows.
    const ui::Box outer{cornerX - kRadius, cornerY - kRadius, 2 * kRadius, 2 * kRadius};
    const ui::Box inner{cornerX - kInnerRadius, cornerY - kInnerRadius, 2 * kInnerRadius, 2 * kInnerRadius};
    // Three discs make the ring, and their order matters: the grey track first, the accent fill
    // over it, then a card-coloured disc that covers the middle and leaves a band 190 - 110 = 80
    // wide.
    Shapes::RadialDisc(area, "Image_Track", outer, kGaugeTrack, 0.25f);
    auto& fill = Shapes::RadialDisc(area, "Image_Fill", outer, ui::UiTheme::kAccent, 0);
    Shapes::RadialDisc(area, "Image_Inner", inner, kCard, 0.25f);
    // The gauge component sits on the fill disc itself and drives that image; the track and inner
    // discs stay at a fixed quarter, 0.25 of a circle.
    auto& gauge = fill.gameObject().AddComponent<KORVANTIS_UIPackage::QuarterCircleFillHandler>();
    gauge.circleFillImage = &fill;

    AbilityCell made;
    made.gauge = &gauge;
    // The score stands in the hole of the ring: a square with the inner radius as its side, its
    // bottom on the corner's height and its text aligned low and left, 4 units off the edge.
    made.score = &ui::MakeText(area, "Text_Score", "-",
                               {cornerX + 4, cornerY - kInnerRadius, kInnerRadius, kInnerRadius}, 64,
                               ui::TextAnchor::LowerLeft);
    made.score->SetBold(true);
    kText.MakeText(area, "Text_Label", labelEntry, {0, cornerY + 20, cell.w, 64}, kSmallSize,
                   ui::TextAnchor::MiddleCenter);
    made.level = &ui::MakeText(area, "Text_Level", "-", {0, cornerY + 90, cell.w, 70}, 60);
    made.level->SetBold(true);
    return made;
}

void BuildScorePanel(ui::UiParent canvas, TrainingResultSceneHandler& handler) {
    auto& panel = ui::MakePanel(canvas, "ScorePanel", ui::Box{60, 180, 900, 660}, kCard);
    panel.SetCornerRadius(ui::UiTheme::kCornerRadius);
    handler.smartStringCurrentScore =
        &kText.MakeSmartText(panel, "Text_CurrentScore", "KEY_CURRENT_SCORE", {40, 30, 820, 130},
                             kHeadlineSize, ui::TextAnchor::MiddleLeft, 2);
    // Relies on MakeSmartText placing the Text on the same object as the SmartString; the result
    // is used without a null check.
    handler.smartStringCurrentScore->gameObject().GetComponent<ui::Text>()->SetBold(true);
    handler.smartStringCurrentScoreIntro =
        &kText.MakeSmartText(panel, "Text_CurrentScoreIntro", "KEY_CURRENT_SCORE_INTRO", {40, 170, 820, 80},
                             kLineSize, ui::TextAnchor::MiddleLeft, 2);
    handler.smartStringPrivousScore =
        &kText.MakeSmartText(panel, "Text_PrivousScore", "KEY_PRIVOUS_SCORE", {40, 260, 820, 80}, kLineSize,
                             ui::TextAnchor::MiddleLeft, 2);

    // The ring and the minutes number share this box, so moving it keeps them together. The
    // sentence beside it has its own box, starting at x 330, and must be moved separately.
    constexpr ui::Box kRing{40, 380, 250, 250};
    auto& ring = Shapes::Ring(panel, kRing, 40, kGaugeTrack, kRingColor, kCard);
    auto& gauge = ring.gameObject().AddComponent<KORVANTIS_UIPackage::CircleFillHandler>();
    gauge.circleFillImage = &ring;
    handler.circleFillTargetMinutesRemeningToday = &gauge;
    handler.textTargetMinutesRemeningToday =
        &ui::MakeText(panel, "Text_TargetMinutesRemeningToday", "-", kRing, kHeadlineSize);
    handler.textTargetMinutesRemeningToday->SetBold(true);
    handler.smartStringRemainingMinutes =
        &kText.MakeSmartText(panel, "Text_RemainingMinutes", "KEY_REMAINING_MINUTES", {330, 380, 530, 250},
                             kLineSize, ui::TextAnchor::MiddleLeft, 1);
}

void BuildAbilityPanel(ui::UiParent canvas, TrainingResultSceneHandler& handler) {
    auto& panel = ui::MakePanel(canvas, "AbilityPanel", ui::Box{1000, 180, 988, 660}, kCard);
    panel.SetCornerRadius(ui::UiTheme::kCornerRadius);
    kText.MakeText(panel, "Text_AbilityTitle", "KEY_ABILITY_TITLE", {40, 20, 908, 80}, kLineSize)
        .SetBold(true);
    // Ties one ability's object name and label to the addresses of the handler fields that receive
    // its parts, so the loop below can fill them without a branch for each ability.
    struct Slot {
        const char* name;
        const char* label;
        engine::Ref<KORVANTIS_UIPackage::QuarterCircleFillHandler>* gauge;
        engine::Ref<ui::Text>* score;
        engine::Ref<ui::Text>* level;
    };
    // The order here is the order on screen from left to right. Each row must name fields of the
    // same ability, since a mix-up compiles and shows one ability's score under another's label.
    const std::array<Slot, 4> slots{{
        {"Reflexes", "KEY_REFLEXES", &handler.quarterCircleReflexes, &handler.textReflexesAbilityScore,
         &handler.textReflexesAbilityLevel},
        {"Concentration", "KEY_CONCENTRATION", &handler.quarterCircleConcentration,
         &handler.textConcentrationAbilityScore, &handler.textConcentrationAbilityLevel},
        {"Memory", "KEY_MEMORY", &handler.quarterCircleMemory, &handler.textMemoryAbilityScore,
         &handler.textMemoryAbilityLevel},
        {"Logic", "KEY_LOGIC", &handler.quarterCircleLogic, &handler.textLogicAbilityScore,
         &handler.textLogicAbilityLevel},
    }};
    constexpr float kCellWidth = 232;
    // Cells step by 232 + 5 = 237, so they start at x 20, 257, 494 and 731; the last ends at 963,
    // inside the panel's 988. A fifth slot would need narrower cells.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto cell =
            BuildAbilityCell(panel, slots[i].name, slots[i].label,
                             {20 + static_cast<float>(i) * (kCellWidth + 5), 110, kCellWidth, 370});
        *slots[i].gauge = cell.gauge;
        *slots[i].score = cell.score;
        *slots[i].level = cell.level;
    }
    // Over the grade row of the cells; shown only when there are no grades.
    handler.textGradesNeedAge =
        &kText.MakeText(panel, "Text_GradesNeedAge", "KEY_GRADES_NEED_AGE", {20, 404, 948, 106}, kSmallSize,
                        ui::TextAnchor::MiddleCenter);
    // Its box spans y 404 to 510, while the cells' grades lie at 110 + 200 + 90 = 400 to 470, so
    // showing both would print one text over the other.
    handler.textGradesNeedAge->gameObject().SetActive(false);
    kText.MakeText(panel, "Text_ComplexLabel", "KEY_COMPLEX_SCORE", {40, 520, 300, 100}, kLineSize);
    handler.textComplexAbilityScore =
        &ui::MakeText(panel, "Text_ComplexAbilityScore", "-", {340, 510, 160, 120}, kHeadlineSize);
    handler.textComplexAbilityScore->SetBold(true);
    handler.smartStringBrainAges =
        &kText.MakeSmartText(panel, "Text_BrainAges", "KEY_BRAIN_AGES", {520, 520, 440, 100}, kLineSize,
                             ui::TextAnchor::MiddleLeft, 1);
}

// The again, continue and back buttons are only handed to the handler here, with no click bound to
// them in this function.
void BuildButtons(ui::UiParent canvas, TrainingResultSceneHandler& handler) {
    handler.buttonAgain = &kText.MakeButton(canvas, "Button_Again", "KEY_AGAIN", {60, 1340, 440, 150});
    auto& home = kText.MakeButton(canvas, "Button_Home", "KEY_HOME", {540, 1340, 440, 150});
    // The home button is not stored in the handler, so its click is bound on the spot. The lambda
    // holds the handler by reference, which works because both belong to the same canvas.
    home.onClick.Bind([&handler] { handler.OnButtonHomeClicked(); });
    // Shown in coach mode only, once the session is saved.
    auto& coach = ui::MakeRect(canvas, "CoachButtons", {1028, 1340, 960, 150});
    handler.buttonContinueTraining =
        &kText.MakeButton(coach, "Button_ContinueTraining", "KEY_CONTINUE_TRAINING", {0, 0, 460, 150});
    // Stays disabled even after the coach group is shown, until something enables it separately.
    handler.buttonContinueTraining->SetInteractable(false);
    handler.buttonBack = &kText.MakeButton(coach, "Button_Back", "KEY_BACK", {500, 0, 460, 150});
    // Hiding the parent hides both coach buttons at once, so a single switch on the group brings
    // them back.
    coach.gameObject().SetActive(false);
}

constexpr engine::render::Color kWarning{0.62f, 0.08f, 0.08f, 1};

// Hidden until a save fails: then it tells the player that this session was not kept.
engine::GameObject& BuildSaveFailedBanner(ui::UiParent canvas) {
    // Covers y 145 to 245 and so overlaps the panels' upper edge; both builders therefore add it
    // last.
    auto& banner = ui::MakePanel(canvas, "Panel_SaveFailed", ui::Box{60, 145, 1928, 100}, kWarning);
    auto& text = kText.MakeText(banner, "Text_SaveFailed", "KEY_SAVE_FAILED", {20, 0, 1888, 100}, kSmallSize,
                                ui::TextAnchor::MiddleCenter);
    text.SetColor(ui::UiTheme::kOnAccent);
    text.SetBold(true);
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

} // namespace

void RegisterResultScenes(const AppAssets& assets) {
    // Captures assets by reference and runs whenever the scene is built, not now, so assets must
    // still exist at that later time.
    engine::SceneRegistry::Register(SceneNames::kTrainingResult, [&assets](engine::Scene& scene) {
        BuildTrainingResultScene(scene, assets);
    });
    // The comment words asset lives as long as the registration that builds its screens.
    auto words = std::make_shared<const Games::Common::CommentTextScriptableObject>();
    engine::SceneRegistry::Register(SceneNames::kFirstFormTrainingResult, [words](engine::Scene& scene) {
        BuildFirstFormResultScene(scene, *words);
    });
}

// The header bar: the screen's title on the left, the played game's name on the right.
engine::LocalizeStringEvent& BuildHeader(ui::UiParent canvas) {
    // Stretched over the whole canvas, so the header has to be built before the other parts or the
    // background would cover them.
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    ui::MakePanel(canvas, "Header", ui::Box{0, 0, 2048, 140}, ui::UiTheme::kAccent).SetCornerRadius(0);
    auto& title = kText.MakeText(canvas, "Text_Title", "KEY_TITLE", {60, 15, 900, 110}, 72);
    title.SetColor(ui::UiTheme::kOnAccent);
    title.SetBold(true);
    auto& gameName =
        ui::MakeText(canvas, "Text_GameName", "", {1088, 15, 900, 110}, 64, ui::TextAnchor::MiddleRight);
    gameName.SetColor(ui::UiTheme::kOnAccent);
    // The name starts as an empty text; the returned component is what the handler later points at
    // the played game's entry.
    return Kit::SceneText::Bind(gameName);
}

void BuildTrainingResultScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    auto& handler = canvas.gameObject().AddComponent<TrainingResultSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.networkSourceRequester = &assets.NetworkSourceRequester();

    handler.localizeStringEventGameName = &BuildHeader(canvas);

    BuildScorePanel(canvas, handler);
    BuildAbilityPanel(canvas, handler);
    kText.MakeText(canvas, "Text_RecommendedTitle", "KEY_RECOMMENDED", {60, 870, 900, 70}, kLineSize)
        .SetBold(true);
    handler.RTLC = &Common::Utility::RecommendedTrainingListBuilder::Build(
        canvas, assets, {60, 950, 1928, 350}, kRecommendedTiles);
    BuildButtons(canvas, handler);
    handler.panelSaveFailed = &BuildSaveFailedBanner(canvas);
}

// The handler keeps a plain pointer to words, so the caller must keep that object alive as long as
// the scene; the registration does so through its shared pointer.
void BuildFirstFormResultScene(engine::Scene& scene,
                               const Games::Common::CommentTextScriptableObject& words) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    auto& handler = canvas.gameObject().AddComponent<Games::Common::V1::TrainingResultSceneHandler>();
    handler.commentTextData = &words;
    // Only sprite names are stored here; the arrow image below is created without one.
    handler.spriteProgressArrow = "result_arrow_up";
    handler.spriteWorseArrow = "result_arrow_down";
    handler.localizeStringEventGameName = &BuildHeader(canvas);

    auto& panel = ui::MakePanel(canvas, "ResultPanel", ui::Box{324, 200, 1400, 1040}, kCard);
    panel.SetCornerRadius(ui::UiTheme::kCornerRadius);
    handler.textComment = &ui::MakeText(panel, "Text_Comment", "", {0, 50, 1400, 200}, 140);
    handler.textComment->SetBold(true);
    handler.textComment->SetColor(ui::UiTheme::kAccent);
    kText.MakeText(panel, "Text_ScoreLabel", "KEY_FIRST_FORM_SCORE", {0, 290, 1400, 80}, kLineSize,
                   ui::TextAnchor::MiddleCenter);
    handler.textCurrentTimesScore =
        &ui::MakeText(panel, "Text_CurrentTimesScore", "-", {0, 370, 1400, 200}, 160);
    handler.textCurrentTimesScore->SetBold(true);
    auto& slider = ui::MakeSlider(panel, "Slider_ScoreProgress", {150, 620, 1100, 70}, 0, 1, 0, false);
    // The slider is a progress display from 0 to 1, so the player must not be able to drag it.
    slider.SetInteractable(false);
    handler.sliderScoreProgress = &slider;
    kText.MakeText(panel, "Text_GapLabel", "KEY_FIRST_FORM_GAP", {100, 780, 680, 140}, kLineSize,
                   ui::TextAnchor::MiddleRight);
    handler.imageBetterOrWorse = &ui::MakeImage(panel, "Image_BetterOrWorse", {810, 790, 120, 120});
    handler.imageBetterOrWorse->SetRaycastTarget(false);
    handler.textBetterOrWorseScore =
        &ui::MakeText(panel, "Text_BetterOrWorseScore", "-", {960, 780, 340, 140}, kHeadlineSize,
                      ui::TextAnchor::MiddleLeft);
    handler.textBetterOrWorseScore->SetBold(true);

    handler.buttonBack = &kText.MakeButton(canvas, "Button_Back", "KEY_HOME", {804, 1300, 440, 150});
    handler.panelSaveFailed = &BuildSaveFailedBanner(canvas);
}
