/*
 * Builds the download prompt as two canvases that share one handler component, and adds the
 * notification service to a scene. The prompt's builder creates the handler first and gives it its
 * assets; the two panel functions then store their texts in it and bind the buttons to it. Both
 * finished canvases are switched off and handed over, so which one shows is left to the handler. A
 * dialog asset that is not found is logged and stays null, and building goes on.
 */
#include "services/scenes/DeviceServiceScenes.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "core/SmartString.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/platform/NotificationManager.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/AssetDownloadingSceneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace {

constexpr Kit::SceneText kText{"AssetDownloading"};
// Under the dialogs (100), so the done dialog shows over the prompt.
constexpr int kAskingSortingOrder = 50;
// Between the prompt (50) and the dialogs (100), so progress hides the prompt but not a dialog.
constexpr int kProgressingSortingOrder = 60;

ui::Canvas& BuildAskingPanel(engine::Scene& scene, Common::AssetDownloadingSceneHandler& handler) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas_DownloadAsking", kAskingSortingOrder);
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    // Boxes read as x, y, width, height. This one is centred at 324 + 1400 / 2 = 1024 and 368 +
    // 800 / 2 = 768; the progress panel shares that centre, so a resized panel needs a new origin
    // too.
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{324, 368, 1400, 800});
    kText
        .MakeText(panel, "Text_Title", "KEY_ASSET_DOWNLOAD_TITLE", {60, 50, 1280, 120},
                  ui::UiTheme::kTitleTextSize)
        .SetBold(true);
    handler.textMessage =
        &kText.MakeSmartText(panel, "Text_Message", "KEY_ASSET_DOWNLOAD_ASKING", {80, 200, 1240, 320});

    auto& cancel = Kit::SceneShapes::Muted(
        Kit::kCommonText.MakeButton(panel, "Button_Cancel", "Cancel", {160, 600, 480, 140}));
    // The handler is captured by reference, which relies on the button and the handler being built
    // into the same scene.
    cancel.onClick.Bind([&handler] { handler.OnCnacelButtonClicked(); });

    auto& download =
        kText.MakeButton(panel, "Button_Download", "KEY_ASSET_DOWNLOAD_BUTTON", {760, 600, 480, 140});
    download.onClick.Bind([&handler] { handler.OnDownloadButtonClicked(); });
    return canvas;
}

ui::Canvas& BuildProgressingPanel(engine::Scene& scene, Common::AssetDownloadingSceneHandler& handler) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas_DownloadProgressing", kProgressingSortingOrder);
    // Covers the asking panel, so its buttons take no taps while the packages download.
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{424, 568, 1200, 400});
    // The handler gets the text's address, not a copy, so it can change the text on the panel
    // while the download runs.
    handler.smartStringDownloadProgressing =
        &kText.MakeSmartText(panel, "Text_Progress", "KEY_ASSET_DOWNLOAD_PROGRESSING", {60, 100, 1080, 200});
    return canvas;
}

} // namespace

void RegisterDeviceServiceScenes(const AppAssets& assets) {
    // The builder is stored and runs when the scene is opened, long after this function has
    // returned. It holds a reference to the database, hence the lifetime rule in the header.
    engine::SceneRegistry::Register(SceneNames::kAssetDownloading, [&assets](engine::Scene& scene) {
        BuildAssetDownloadingScene(scene, assets);
    });
}

void BuildAssetDownloadingScene(engine::Scene& scene, const AppAssets& assets) {
    // The first root, where the loader looks for the handler.
    auto& handler =
        scene.CreateRoot("AssetDownloadingSceneHandler").AddComponent<Common::AssetDownloadingSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    // Null when the database has no such dialog. The scene is still built, so code that uses
    // tipConfigure has to allow for null.
    handler.tipConfigure = assets.FindTip(DialogNames::kAssetDownloaded);
    if (!handler.tipConfigure)
        engine::Log::Error(std::string("No dialog asset ") + DialogNames::kAssetDownloaded +
                           " for the download prompt");

    auto& asking = BuildAskingPanel(scene, handler);
    auto& progressing = BuildProgressingPanel(scene, handler);
    // Switched off after the panels are complete; the pointers stored next stay usable for
    // switching them on.
    asking.gameObject().SetActive(false);
    progressing.gameObject().SetActive(false);
    handler.canvasDownloadAsking = &asking;
    handler.canvasDownloadProgressing = &progressing;
}

void AddDeviceServices(engine::Scene& scene, const AppAssets& assets) {
    // The service is added even when its dialog is missing; the error in the log is then the sign
    // that tipConfigure is null.
    auto& service = scene.CreateRoot("NotificationManager").AddComponent<NotificationManager>();
    service.tipConfigure = assets.FindTip(DialogNames::kNotification);
    if (!service.tipConfigure)
        engine::Log::Error(std::string("No dialog asset ") + DialogNames::kNotification +
                           " for arriving notifications");
}
