/*
 * Registers builders for the progress scene and for each dialog, and creates the persistent
 * service objects in a given scene. A builder receives a scene and fills it with a canvas, its
 * widgets and a handler whose fields or events are bound to those widgets. Designs and assets are
 * referred to, not copied, so the AppAssets passed in must outlive both the registrations and the
 * services.
 */
#include "services/scenes/CoreServiceScenes.h"

#include "core/AudioMixerController.h"
#include "core/ButtonClickSound.h"
#include "core/ConfigManager.h"
#include "core/OnlyOneEventSystem.h"
#include "core/SceneNames.h"
#include "core/ShowFPS.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/ProgressingSceneHandler.h"
#include "services/scenes/TipSceneWithToggleHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace {

// Ranked so that the progress bar covers an open dialog and the FPS label lies over both; new
// values must keep that order.
constexpr int kDialogSortingOrder = 100;
constexpr int kProgressSortingOrder = 200;
constexpr int kOverlaySortingOrder = 300;

} // namespace

void RegisterCoreServiceScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(SceneNames::kProgressing, BuildProgressingScene);
    // Each lambda keeps a reference to an element of the assets' vector, so the elements must stay
    // at their addresses for as long as a scene may be built from them.
    for (const auto& design : assets.dialogScenes())
        engine::SceneRegistry::Register(design.name,
                                        [&design](engine::Scene& scene) { BuildDialogScene(scene, design); });
}

void BuildProgressingScene(engine::Scene& scene) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kProgressSortingOrder);
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    // The box is x, y, width, height: 424 + 1200 + 424 = 2048 and 568 + 400 + 568 = 1536, which
    // centres the panel on a layout of 2048 by 1536.
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{424, 568, 1200, 400});
    Kit::kCommonText.MakeText(panel, "Text_Loading", "KEY_LOADING", {0, 60, 1200, 100},
                              ui::UiTheme::kTitleTextSize);
    ui::MakeImage(panel, "Bar_Track", {100, 220, 1000, 60}, ui::UiTheme::kTrack).SetCornerRadius(30);
    // Takes the same box as the track and is made after it, to lie on top. The radius of 30 is
    // half the height of 60, which gives round ends.
    auto& fill = ui::MakeImage(panel, "Bar_Fill", {100, 220, 1000, 60}, ui::UiTheme::kAccent);
    fill.SetCornerRadius(30);
    fill.SetType(ui::Image::Type::Filled);
    fill.SetFillMethod(ui::Image::FillMethod::Horizontal);
    // The bar starts empty and then follows the values the handler reports.
    fill.SetFillAmount(0);

    auto& handlerObject = scene.CreateRoot("ProgressingSceneHandler");
    handlerObject.SetTag(Common::ProgressingSceneHandler::kTag);
    auto& handler = handlerObject.AddComponent<Common::ProgressingSceneHandler>();
    // The captured reference holds because the bar and the handler belong to the same scene.
    handler.OnLoadSceneProgressing.Bind([&fill](float value) { fill.SetFillAmount(value); });
}

void BuildDialogScene(engine::Scene& scene, const DialogSceneDesign& design) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kDialogSortingOrder);
    // Both branches yield a TipSceneHandler reference, so the wiring below is the same for either
    // kind of dialog.
    TipSceneHandler& handler = design.dontShowToggle
                                   ? canvas.gameObject().AddComponent<TipSceneWithToggleHandler>()
                                   : canvas.gameObject().AddComponent<TipSceneHandler>();
    // The dimmed screen takes every tap, so nothing under the dialog can be pressed.
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{324, 318, 1400, 900});

    auto& title = ui::MakeText(panel, "Text_Title", "", {60, 50, 1280, 120}, ui::UiTheme::kTitleTextSize);
    title.SetBold(true);
    handler.textTitle = &title;
    handler.localizeStringEventTitle = &Kit::SceneText::Bind(title, design.title);

    auto& message = ui::MakeText(panel, "Text_Message", "", {80, 200, 1240, 380});
    handler.textMessage = &message;
    handler.localizeStringEventMessage = &Kit::SceneText::Bind(message, design.message);

    if (design.dontShowToggle) {
        auto& toggle = ui::MakeToggle(panel, "Toggle_DontShowNextTime", "", {360, 600, 680, 100});
        Kit::SceneText::Bind(*toggle.gameObject().GetComponentInChildren<ui::Text>(true),
                             {"Tips", "KEY_TIP_DONT_SHOW_AGAIN"});
        // The cast is valid because the same flag chose the toggle handler above; the two
        // conditions must stay alike.
        static_cast<TipSceneWithToggleHandler&>(handler).toggleDontShowNextTime = &toggle;
    }

    // A dialog's own words for its buttons, else the common "Close" and "Confirm".
    const auto button = [&panel](const char* name, const char* commonEntry,
                                 const engine::LocalizedString& label, ui::Box box) -> ui::Button& {
        if (label.IsEmpty()) return Kit::kCommonText.MakeButton(panel, name, commonEntry, box);
        auto& made = ui::MakeButton(panel, name, "", box);
        Kit::SceneText::BindLabel(made, label);
        return made;
    };
    // The two buttons mirror each other across the 1400 wide panel: 160 margin, 480 button, 120
    // gap, 480 button, 160 margin.
    handler.buttonClose =
        &Kit::SceneShapes::Muted(button("Button_Close", "Close", design.closeLabel, {160, 730, 480, 140}));
    handler.buttonConfirm = &button("Button_Confirm", "Confirm", design.confirmLabel, {760, 730, 480, 140});
}

void AddPersistentServices(engine::Scene& scene, const AppAssets& assets, bool showFps) {
    auto& music = scene.CreateRoot("AudioMixerController");
    auto& source = music.AddComponent<engine::AudioSource>();
    source.SetLoop(true);
    // The controller points at the source on its own object, so the two live and go together.
    auto& player = music.AddComponent<AudioMixerController>();
    player.audioMixer = assets.audioMixer();
    player.audioSource = &source;
    player.defaultAudioConfigure = &assets.AudioConfigure();
    player.duration = assets.musicFadeDuration();

    auto& config = scene.CreateRoot("ConfigManager").AddComponent<ConfigManager>();
    config._PlayerConfigure = &assets.PlayerConfigure();
    // Resolved once, here: if the groups are not loaded yet, the manager receives the address of
    // the empty group and keeps it, so the assets must be filled before this call.
    config._GameListConfigGroup = &assets.GameListConfigGroup();
    config._RecommendedGameListConfigGroup = &assets.RecommendedGameListConfigGroup();

    scene.CreateRoot("OnlyOneEventSystem").AddComponent<OnlyOneEventSystem>();

    auto& clicks = scene.CreateRoot("ButtonClickSound");
    // No mixer group: a click is heard whichever music is faded in.
    auto& clickSource = clicks.AddComponent<engine::AudioSource>();
    auto& click = clicks.AddComponent<ButtonClickSound>();
    click.audioSource = &clickSource;
    click.clip = assets.AudioConfigure().FindAudioWith(ButtonClickSound::kSoundID);

    if (showFps) {
        auto& canvas = ui::MakeCanvas(scene, "ShowFPS", kOverlaySortingOrder);
        // This canvas ranks above the others built here, so both it and its label are kept out of
        // tap handling; otherwise the label's area could take presses meant for the screens below.
        canvas.SetPassesTapsThrough(true);
        auto& label = ui::MakeText(canvas, "Text_FPS", "", {50, 50, 300, 300}, 50);
        label.SetRaycastTarget(false);
        canvas.gameObject().AddComponent<ShowFPS>().label = &label;
    }
}
