#include "shell/introduction/IntroductionScenes.h"

#include "shell/introduction/DementiaIntroductionHandler.h"
#include "shell/introduction/IntroductionHandler.h"
#include "shell/introduction/OTIntroductionHandler.h"
#include "shell/questionnaire/AD8ScreeningScaleHandler.h"

#include "scenes/AppAssets.h"
#include "scenes/BackButtonEvent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

#include <string>

namespace {

namespace ui = engine::ui;
using MainApplication::AD8ScreeningScaleHandler;

constexpr const char* kIntroductionTable = "Introduction";
constexpr const char* kAD8Table = "AD8";
constexpr int kPageParagraphs = 5;
constexpr float kTitleSize = 72;
constexpr float kLineSize = 56;
constexpr float kQuestionSize = 64;
constexpr float kShowSeconds = 0.35f;
constexpr float kHideSeconds = 0.25f;

void Localize(ui::Text& text, const char* table, const std::string& entry) {
    auto& localized = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTargetText(&text);
    localized.SetStringReference({table, entry});
}

ui::Button& LocalizedButton(ui::UiParent parent, std::string name, const char* table, const char* entry, ui::Box box) {
    auto& button = ui::MakeButton(parent, std::move(name), "", box);
    Localize(*button.gameObject().GetComponentInChildren<ui::Text>(true), table, entry);
    return button;
}

ui::Canvas& MakeScreen(engine::Scene& scene, const char* titleEntry) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    ui::MakePanel(canvas, "Header", ui::Box{0, 0, 2048, 180}, ui::UiTheme::kAccent);
    auto& title = ui::MakeText(canvas, "Text_Title", "", {360, 20, 1328, 140}, kTitleSize);
    title.SetColor(ui::UiTheme::kOnAccent);
    title.SetBold(true);
    Localize(title, kIntroductionTable, titleEntry);
    auto& back = canvas.gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    LocalizedButton(canvas, "Button_Back", kIntroductionTable, "KEY_BACK", {40, 25, 280, 130})
        .onClick.Bind([&back] { back.BackToRootScene(true); });
    return canvas;
}

// "Hidden" (the default) keeps the element transparent; "Display" fades it in. Triggers of the same
// names switch between them.
engine::Animator& AddDisplayAnimator(engine::GameObject& object) {
    object.AddComponent<ui::CanvasGroup>().SetAlpha(0);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState(AD8ScreeningScaleHandler::kHiddenState, kHideSeconds).AddTween(engine::StateTween::Alpha(0, 0));
    animator.AddState(AD8ScreeningScaleHandler::kDisplayState, kShowSeconds).AddTween(engine::StateTween::Alpha(0, 1));
    for (const char* state : {AD8ScreeningScaleHandler::kDisplayState, AD8ScreeningScaleHandler::kHiddenState}) {
        auto transition = engine::AnimatorTransition::OnTrigger(state, state);
        transition.canTransitionToSelf = false;
        animator.AddAnyStateTransition(transition);
    }
    object.SetActive(false);
    return animator;
}

template <typename Handler>
void BuildScrollingPage(engine::Scene& scene, const char* titleEntry, const char* bodyPrefix) {
    auto& canvas = MakeScreen(scene, titleEntry);
    auto& scroll = ui::MakeScrollView(canvas, "ScrollView", {120, 220, 1808, 1280});
    auto* content = scroll.content();
    for (int i = 1; i <= kPageParagraphs; ++i) {
        auto& paragraph = ui::MakeText(*content, "Text_Paragraph_" + std::to_string(i), "", {0, 0, 1808, 320}, kLineSize,
                                       ui::TextAnchor::UpperLeft);
        Localize(paragraph, kIntroductionTable, bodyPrefix + std::to_string(i));
    }
    auto& handler = canvas.gameObject().AddComponent<Handler>();
    handler.scrollRect = &scroll;
}

} // namespace

void RegisterIntroductionScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register("Introduction", [](engine::Scene& scene) { BuildIntroductionScene(scene); });
    engine::SceneRegistry::Register("DementiaIntroduction",
                                    [](engine::Scene& scene) { BuildDementiaIntroductionScene(scene); });
    engine::SceneRegistry::Register("OTIntroduction", [](engine::Scene& scene) { BuildOTIntroductionScene(scene); });
    engine::SceneRegistry::Register("AD8ScreeningScale",
                                    [&assets](engine::Scene& scene) { BuildAD8ScreeningScaleScene(scene, assets); });
}

void BuildIntroductionScene(engine::Scene& scene) {
    auto& canvas = MakeScreen(scene, "KEY_INTRODUCTION_TITLE");
    auto& handler = canvas.gameObject().AddComponent<MainApplication::IntroductionHandler>();
    handler.buttonDementiaIntroduction =
        &LocalizedButton(canvas, "Button_DementiaIntroduction", kIntroductionTable, "KEY_DEMENTIA_INTRODUCTION",
                         {424, 420, 1200, 260});
    handler.buttonAD8ScreeningScale =
        &LocalizedButton(canvas, "Button_AD8ScreeningScale", kIntroductionTable, "KEY_AD8_SCREENING_SCALE",
                         {424, 820, 1200, 260});
}

void BuildDementiaIntroductionScene(engine::Scene& scene) {
    BuildScrollingPage<MainApplication::DementiaIntroductionHandler>(scene, "KEY_DEMENTIA_TITLE", "KEY_DEMENTIA_BODY_");
}

void BuildOTIntroductionScene(engine::Scene& scene) {
    BuildScrollingPage<MainApplication::OTIntroductionHandler>(scene, "KEY_OT_TITLE", "KEY_OT_BODY_");
}

void BuildAD8ScreeningScaleScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = MakeScreen(scene, "KEY_AD8_SCREENING_SCALE");
    auto& handler = canvas.gameObject().AddComponent<AD8ScreeningScaleHandler>();
    handler.AD8QuestionsConfigure = assets.AD8QuestionsConfigure();

    auto& text = ui::MakeText(canvas, "Text_Display", "", {160, 260, 1728, 560}, kQuestionSize);
    text.SetBold(true);
    handler.textDisplay = &text;
    handler.textDisplayAnimator = &AddDisplayAnimator(text.gameObject());

    auto& toggles = ui::MakeRect(canvas, "ToggleGroup", {424, 880, 1200, 200});
    handler.toggleGroupDisplayAnimator = &AddDisplayAnimator(toggles.gameObject());
    auto& yes = ui::MakeToggle(toggles, "Toggle_Yes", "", {0, 0, 540, 200});
    Localize(*yes.gameObject().GetComponentInChildren<ui::Text>(true), kAD8Table, "KEY_YES");
    auto& no = ui::MakeToggle(toggles, "Toggle_No", "", {660, 0, 540, 200});
    Localize(*no.gameObject().GetComponentInChildren<ui::Text>(true), kAD8Table, "KEY_NO");
    handler.toggleYes = &yes;
    handler.toggleNo = &no;

    auto& next = LocalizedButton(canvas, "Button_Next", kAD8Table, "KEY_NEXT", {724, 1200, 600, 180});
    handler.buttonNext = &next;
    handler.buttonNextDisplayAnimator = &AddDisplayAnimator(next.gameObject());

    auto& confirm = LocalizedButton(canvas, "Button_Confirm", kAD8Table, "KEY_CONFIRM", {724, 1200, 600, 180});
    confirm.onClick.Bind([&handler] { handler.OnButtonConfirmClicked(); });
    confirm.gameObject().SetActive(false);
    handler.buttonConfirm = &confirm;

    auto& loading = ui::MakePanel(canvas, "Panel_Loading", ui::Box{0, 180, 2048, 1356}, ui::UiTheme::kPanel);
    auto& spinner = ui::MakeImage(loading, "Image_Loading", {924, 420, 200, 200}, ui::UiTheme::kAccent);
    spinner.SetShape(ui::Image::Shape::Ellipse);
    auto& spin = spinner.gameObject().AddComponent<engine::Animator>();
    spin.AddState("Loading", 1.0f).Looping().AddTween(engine::StateTween::UniformScale(0.6f, 1.0f));
    handler.imageLoadingAnimator = &spin;
    auto& loadingText = ui::MakeText(loading, "Text_Loading", "", {224, 700, 1600, 120}, kLineSize);
    Localize(loadingText, kAD8Table, "KEY_LOADING");
    loading.gameObject().SetActive(false);
}
