#include "scenes/DeviceServiceScenes.h"

#include "core/SmartString.h"
#include "platform/NotificationManager.h"
#include "scenes/AppAssets.h"
#include "scenes/AssetDownloadingSceneHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace {

constexpr const char* kTable = "AssetDownloading";
constexpr const char* kDoneDialog = "AssetDownloadedTip";
constexpr const char* kNotificationDialog = "NotificationTip";
// Under the dialogs (100), so the done dialog shows over the prompt.
constexpr int kAskingSortingOrder = 50;
constexpr int kProgressingSortingOrder = 60;

engine::LocalizeStringEvent& Localize(ui::Text& text, engine::LocalizedString entry) {
    auto& localized = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTargetText(&text);
    localized.SetStringReference(std::move(entry));
    return localized;
}

engine::LocalizeStringEvent& Localize(ui::Text& text, const char* entry) { return Localize(text, {kTable, entry}); }

// A localized text whose "{0}" is set at run time.
SmartString& MakeSmartText(ui::UiParent parent, const char* name, const char* entry, ui::Box box) {
    auto& text = ui::MakeText(parent, name, "", box);
    auto& localized = Localize(text, entry);
    auto& smart = text.gameObject().AddComponent<SmartString>();
    // Set before the panel is first shown, so the link cannot wait for Awake.
    smart.localizeStringEvent = &localized;
    return smart;
}

ui::Text& LabelOf(ui::Button& button) { return *button.gameObject().GetComponentInChildren<ui::Text>(true); }

ui::Canvas& BuildAskingPanel(engine::Scene& scene, Common::AssetDownloadingSceneHandler& handler) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas_DownloadAsking", kAskingSortingOrder);
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{324, 368, 1400, 800});
    auto& title = ui::MakeText(panel, "Text_Title", "", {60, 50, 1280, 120}, ui::UiTheme::kTitleTextSize);
    title.SetBold(true);
    Localize(title, "KEY_ASSET_DOWNLOAD_TITLE");
    handler.textMessage = &MakeSmartText(panel, "Text_Message", "KEY_ASSET_DOWNLOAD_ASKING", {80, 200, 1240, 320});

    auto& cancel = ui::MakeButton(panel, "Button_Cancel", "", {160, 600, 480, 140});
    cancel.gameObject().GetComponent<ui::Image>()->SetColor(ui::UiTheme::kMutedText);
    Localize(LabelOf(cancel), engine::LocalizedString{"Common", "Cancel"});
    cancel.onClick.Bind([&handler] { handler.OnCnacelButtonClicked(); });

    auto& download = ui::MakeButton(panel, "Button_Download", "", {760, 600, 480, 140});
    Localize(LabelOf(download), "KEY_ASSET_DOWNLOAD_BUTTON");
    download.onClick.Bind([&handler] { handler.OnDownloadButtonClicked(); });
    return canvas;
}

ui::Canvas& BuildProgressingPanel(engine::Scene& scene, Common::AssetDownloadingSceneHandler& handler) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas_DownloadProgressing", kProgressingSortingOrder);
    // Covers the asking panel, so its buttons take no taps while the packages download.
    ui::MakePanel(canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Box{424, 568, 1200, 400});
    handler.smartStringDownloadProgressing =
        &MakeSmartText(panel, "Text_Progress", "KEY_ASSET_DOWNLOAD_PROGRESSING", {60, 100, 1080, 200});
    return canvas;
}

} // namespace

void RegisterDeviceServiceScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(Common::AssetDownloadingSceneHandler::kSceneName,
                                    [&assets](engine::Scene& scene) { BuildAssetDownloadingScene(scene, assets); });
}

void BuildAssetDownloadingScene(engine::Scene& scene, const AppAssets& assets) {
    // The first root, where the loader looks for the handler.
    auto& handler = scene.CreateRoot("AssetDownloadingSceneHandler").AddComponent<Common::AssetDownloadingSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.tipConfigure = assets.FindTip(kDoneDialog);
    if (!handler.tipConfigure) engine::Log::Error(std::string("No dialog asset ") + kDoneDialog + " for the download prompt");

    auto& asking = BuildAskingPanel(scene, handler);
    auto& progressing = BuildProgressingPanel(scene, handler);
    asking.gameObject().SetActive(false);
    progressing.gameObject().SetActive(false);
    handler.canvasDownloadAsking = &asking;
    handler.canvasDownloadProgressing = &progressing;
}

void AddDeviceServices(engine::Scene& scene, const AppAssets& assets) {
    auto& service = scene.CreateRoot("NotificationManager").AddComponent<NotificationManager>();
    service.tipConfigure = assets.FindTip(kNotificationDialog);
    if (!service.tipConfigure)
        engine::Log::Error(std::string("No dialog asset ") + kNotificationDialog + " for arriving notifications");
}
