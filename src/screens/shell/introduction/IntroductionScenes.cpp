/*
 * Builds the introduction menu, its two scrolling pages and the AD8 questionnaire in code, and
 * registers one builder per scene name. Each builder begins with MakeScreen, which supplies the
 * title and the back button, then adds the scene's handler to the canvas and hands it the controls
 * it works with. The behaviour itself lives in those handlers; this code decides the layout, the
 * text keys and which parts start hidden.
 */
#include "screens/shell/introduction/IntroductionScenes.h"

#include "screens/shell/introduction/DementiaIntroductionHandler.h"
#include "screens/shell/introduction/IntroductionHandler.h"
#include "screens/shell/introduction/OTIntroductionHandler.h"
#include "screens/shell/questionnaire/AD8ScreeningScaleHandler.h"

#include "core/SceneNames.h"
#include "services/kit/SceneText.h"
#include "services/kit/TitledScreen.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/BackButtonEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace {

namespace ui = engine::ui;
using MainApplication::AD8ScreeningScaleHandler;

// The titles and the introduction pages take their texts from this table, the AD8 controls from
// the next one. The AD8 screen's title still comes from this table, because MakeScreen uses no
// other.
constexpr Kit::SceneText kIntroductionText{"Introduction"};
constexpr Kit::SceneText kAD8Text{"AD8"};
// Shared by both scrolling pages, whose text keys end in 1 to 5; a sixth paragraph needs this
// raised and a new entry for each page.
constexpr int kPageParagraphs = 5;
constexpr float kLineSize = 56;
constexpr float kQuestionSize = 64;
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.25f;

ui::Canvas& MakeScreen(engine::Scene& scene, const char* titleEntry) {
    const auto screen = Kit::TitledScreen::Build(scene, kIntroductionText, titleEntry);
    auto& back = screen.canvas->gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    // The component is captured by reference, so it has to live as long as the button; both belong
    // to the screen built here.
    screen.backButton->onClick.Bind([&back] { back.BackToRootScene(true); });
    return *screen.canvas;
}

// "Hidden" (the default) keeps the element transparent; "Display" fades it in. Triggers of the same
// names switch between them.
engine::Animator& AddDisplayAnimator(engine::GameObject& object) {
    // The group's alpha is what the tweens below drive, and starting at 0 keeps the element from
    // flashing up before its first Display.
    object.AddComponent<ui::CanvasGroup>().SetAlpha(0);
    auto& animator = object.AddComponent<engine::Animator>();
    // This tween runs from 0 to 0, so hiding takes effect at once and does not fade, although the
    // state lasts 0.25 seconds.
    animator.AddState(AD8ScreeningScaleHandler::kHiddenState, kHideSeconds)
        .AddTween(engine::StateTween::Alpha(0, 0));
    animator.AddState(AD8ScreeningScaleHandler::kDisplayState, kShowSeconds)
        .AddTween(engine::StateTween::Alpha(0, 1));
    for (const char* state :
         {AD8ScreeningScaleHandler::kDisplayState, AD8ScreeningScaleHandler::kHiddenState}) {
        auto transition = engine::AnimatorTransition::OnTrigger(state, state);
        // Without this a second Display trigger would restart the state, dropping a visible
        // element to alpha 0 and fading it in again.
        transition.canTransitionToSelf = false;
        animator.AddAnyStateTransition(transition);
    }
    // The object starts inactive, so the trigger alone shows nothing: the object has to be
    // activated too.
    object.SetActive(false);
    return animator;
}

// Handler needs a scrollRect member, which AutoScrollPageHandler gives to both page classes.
template <typename Handler>
void BuildScrollingPage(engine::Scene& scene, const char* titleEntry, const char* bodyPrefix) {
    auto& canvas = MakeScreen(scene, titleEntry);
    auto& scroll = ui::MakeScrollView(canvas, "ScrollView", {120, 220, 1808, 1280});
    auto* content = scroll.content();
    // Counts from 1 to match the text keys: with the prefix "KEY_OT_BODY_" the first pass makes
    // Text_Paragraph_1 with the text of KEY_OT_BODY_1.
    for (int i = 1; i <= kPageParagraphs; ++i) {
        kIntroductionText.MakeText(*content, "Text_Paragraph_" + std::to_string(i),
                                   bodyPrefix + std::to_string(i), {0, 0, 1808, 320}, kLineSize,
                                   ui::TextAnchor::UpperLeft);
    }
    auto& handler = canvas.gameObject().AddComponent<Handler>();
    // Setting this after the component was added is early enough, because the scroll routine first
    // reads it after a frame has ended.
    handler.scrollRect = &scroll;
}

} // namespace

void RegisterIntroductionScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(SceneNames::kIntroduction,
                                    [](engine::Scene& scene) { BuildIntroductionScene(scene); });
    engine::SceneRegistry::Register(SceneNames::kDementiaIntroduction,
                                    [](engine::Scene& scene) { BuildDementiaIntroductionScene(scene); });
    engine::SceneRegistry::Register(SceneNames::kOTIntroduction,
                                    [](engine::Scene& scene) { BuildOTIntroductionScene(scene); });
    // Keeps a reference to assets for a builder that runs later, so assets must outlive the
    // registration. The other three builders capture nothing.
    engine::SceneRegistry::Register(SceneNames::kAD8ScreeningScale, [&assets](engine::Scene& scene) {
        BuildAD8ScreeningScaleScene(scene, assets);
    });
}

void BuildIntroductionScene(engine::Scene& scene) {
    auto& canvas = MakeScreen(scene, "KEY_INTRODUCTION_TITLE");
    auto& handler = canvas.gameObject().AddComponent<MainApplication::IntroductionHandler>();
    handler.buttonDementiaIntroduction = &kIntroductionText.MakeButton(
        canvas, "Button_DementiaIntroduction", "KEY_DEMENTIA_INTRODUCTION", {424, 420, 1200, 260});
    handler.buttonAD8ScreeningScale = &kIntroductionText.MakeButton(
        canvas, "Button_AD8ScreeningScale", "KEY_AD8_SCREENING_SCALE", {424, 820, 1200, 260});
}

void BuildDementiaIntroductionScene(engine::Scene& scene) {
    BuildScrollingPage<MainApplication::DementiaIntroductionHandler>(scene, "KEY_DEMENTIA_TITLE",
                                                                     "KEY_DEMENTIA_BODY_");
}

void BuildOTIntroductionScene(engine::Scene& scene) {
    BuildScrollingPage<MainApplication::OTIntroductionHandler>(scene, "KEY_OT_TITLE", "KEY_OT_BODY_");
}

// One text element serves all questions and starts empty; the handler fills it from
// AD8QuestionsConfigure. Question, toggle group and next button each get an animator of their own,
// so they can be shown and hidden independently.
void BuildAD8ScreeningScaleScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = MakeScreen(scene, "KEY_AD8_SCREENING_SCALE");
    auto& handler = canvas.gameObject().AddComponent<AD8ScreeningScaleHandler>();
    handler.AD8QuestionsConfigure = assets.AD8QuestionsConfigure();

    auto& progress = ui::MakeText(canvas, "Text_Progress", "", {160, 200, 1728, 80}, kLineSize);
    progress.SetColor(ui::UiTheme::kMutedText);
    handler.textProgress = &progress;

    auto& text = ui::MakeText(canvas, "Text_Display", "", {160, 290, 1728, 560}, kQuestionSize);
    text.SetBold(true);
    handler.textDisplay = &text;
    handler.textDisplayAnimator = &AddDisplayAnimator(text.gameObject());

    // The toggles are placed relative to this group: the first covers 0 to 540, a gap of 120
    // follows, and the second covers 660 to 1200, the group's full width.
    auto& toggles = ui::MakeRect(canvas, "ToggleGroup", {424, 880, 1200, 200});
    handler.toggleGroupDisplayAnimator = &AddDisplayAnimator(toggles.gameObject());
    auto& yes = ui::MakeToggle(toggles, "Toggle_Yes", "", {0, 0, 540, 200});
    kAD8Text.Localize(Kit::SceneText::LabelOf(yes), "KEY_YES");
    auto& no = ui::MakeToggle(toggles, "Toggle_No", "", {660, 0, 540, 200});
    kAD8Text.Localize(Kit::SceneText::LabelOf(no), "KEY_NO");
    handler.toggleYes = &yes;
    handler.toggleNo = &no;

    auto& next = kAD8Text.MakeButton(canvas, "Button_Next", "KEY_NEXT", {724, 1200, 600, 180});
    handler.buttonNext = &next;
    handler.buttonNextDisplayAnimator = &AddDisplayAnimator(next.gameObject());

    // Shares its box with Button_Next, so showing both would stack them; this one starts inactive.
    auto& confirm = kAD8Text.MakeButton(canvas, "Button_Confirm", "KEY_CONFIRM", {724, 1200, 600, 180});
    // Bound here by the builder, whereas for Button_Next the handler is only given the pointer.
    confirm.onClick.Bind([&handler] { handler.OnButtonConfirmClicked(); });
    confirm.gameObject().SetActive(false);
    handler.buttonConfirm = &confirm;

    // Spans the full width and reaches from 180 down to 180 + 1356 = 1536, leaving the strip at
    // the top uncovered.
    auto& loading = ui::MakePanel(canvas, "Panel_Loading", ui::Box{0, 180, 2048, 1356}, ui::UiTheme::kPanel);
    auto& spinner = ui::MakeImage(loading, "Image_Loading", {924, 420, 200, 200}, ui::UiTheme::kAccent);
    spinner.SetShape(ui::Image::Shape::Ellipse);
    auto& spin = spinner.gameObject().AddComponent<engine::Animator>();
    // Repeats every second, growing the circle from 0.6 of its size to the full size.
    spin.AddState("Loading", 1.0f).Looping().AddTween(engine::StateTween::UniformScale(0.6f, 1.0f));
    handler.imageLoadingAnimator = &spin;
    kAD8Text.MakeText(loading, "Text_Loading", "KEY_LOADING", {224, 700, 1600, 120}, kLineSize,
                      ui::TextAnchor::MiddleCenter);
    // Hidden last, once its spinner and text are in place; as the parent it hides them as well.
    loading.gameObject().SetActive(false);
}
