#include "shell/welcome/WelcomeScene.h"

#include "scenes/AppAssets.h"
#include "scenes/BackButtonEvent.h"
#include "shell/welcome/Panel_LogoWithUserInfo.h"
#include "shell/welcome/SignInButtonEvent.h"
#include "shell/welcome/WelcomeHanlder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace {

constexpr const char* kTable = "Welcome";
constexpr const char* kSyncAccountDialog = "SyncAccountTip";
// Over the home screen and its drawer, under the dialogs (100) and the processing overlay.
constexpr int kWelcomeSortingOrder = 40;
constexpr float kLogoTextSize = 120;

engine::LocalizeStringEvent& Localize(ui::Text& text, engine::LocalizedString entry = {}) {
    auto& localized = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localized.SetTargetText(&text);
    if (!entry.IsEmpty()) localized.SetStringReference(std::move(entry));
    return localized;
}

ui::Text& LabelOf(ui::Button& button) { return *button.gameObject().GetComponentInChildren<ui::Text>(true); }

ui::Button& MakeLocalizedButton(ui::UiParent parent, const char* name, const char* entry, ui::Box box) {
    auto& button = ui::MakeButton(parent, name, "", box);
    auto& label = LabelOf(button);
    label.SetFontSize(ui::UiTheme::kTitleTextSize);
    Localize(label, {kTable, entry});
    return button;
}

void BuildLogoPanel(ui::UiParent parent, const AppAssets& assets) {
    auto& panel = ui::MakeRect(parent, "Panel_LogoWithUserInfo", ui::Box{224, 100, 1600, 560});
    auto& logo = panel.gameObject().AddComponent<Panel_LogoWithUserInfo>();
    logo.playerConfigure = &assets.PlayerConfigure();

    auto& title = ui::MakeText(panel, "Text_Logo", "", {0, 0, 1600, 200}, kLogoTextSize);
    title.SetBold(true);
    title.SetColor(ui::UiTheme::kAccent);
    Localize(title, {kTable, "KEY_WELCOME_LOGO"});

    using ui::TextAnchor;
    auto& versionTitle = ui::MakeText(panel, "Text_VersionTitle", "", {200, 260, 560, 100},
                                      ui::UiTheme::kBodyTextSize, TextAnchor::MiddleRight);
    logo.localizeAppVersion = &Localize(versionTitle);
    logo.textVersionNumber = &ui::MakeText(panel, "Text_VersionNumber", "", {800, 260, 600, 100},
                                           ui::UiTheme::kBodyTextSize, TextAnchor::MiddleLeft);
    auto& userTitle = ui::MakeText(panel, "Text_UserTitle", "", {200, 380, 560, 100}, ui::UiTheme::kBodyTextSize,
                                   TextAnchor::MiddleRight);
    logo.localizeUserName = &Localize(userTitle);
    logo.textUserName = &ui::MakeText(panel, "Text_UserName", "", {800, 380, 600, 100}, ui::UiTheme::kBodyTextSize,
                                      TextAnchor::MiddleLeft);
}

} // namespace

void RegisterWelcomeScene(const AppAssets& assets) {
    engine::SceneRegistry::Register(WelcomeHanlder::kSceneName,
                                    [&assets](engine::Scene& scene) { BuildWelcomeScene(scene, assets); });
}

void BuildWelcomeScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kWelcomeSortingOrder);
    auto& handler = canvas.gameObject().AddComponent<WelcomeHanlder>();
    // Opaque, so nothing of the home screen under it can be tapped.
    auto& background = ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    BuildLogoPanel(background, assets);

    auto& message = ui::MakeText(background, "Text_Message", "", {224, 720, 1600, 160}, ui::UiTheme::kTitleTextSize);
    Localize(message, {kTable, "KEY_WELCOME_MESSAGE"});

    auto& signInEvent = canvas.gameObject().AddComponent<Common::ButtonEvents::SignInButtonEvent>();
    signInEvent.networkSourceRequester = &assets.NetworkSourceRequester();
    signInEvent.tipConfigureNoServer = assets.FindTip("NoServerTip");
    auto& signIn = MakeLocalizedButton(background, "Button_SignIn", "KEY_WELCOME_SIGN_IN", {424, 940, 1200, 200});
    signIn.onClick.Bind([&signInEvent] { signInEvent.OnButtonSignInClicked(); });

    auto& skip = MakeLocalizedButton(background, "Button_Skip", "KEY_WELCOME_SKIP", {424, 1200, 1200, 200});
    skip.gameObject().GetComponent<ui::Image>()->SetColor(ui::UiTheme::kMutedText);

    handler.playerConfigure = &assets.PlayerConfigure();
    handler.tipConfigureIsSyncAccount = assets.FindTip(kSyncAccountDialog);
    if (!handler.tipConfigureIsSyncAccount)
        engine::Log::Error(std::string("No dialog asset ") + kSyncAccountDialog + " for the welcome screen");
    handler.tipConfigureSignInError = assets.FindTip("SignInErrorTip");
    handler.signInButtonEvent = &signInEvent;
    handler.backButtonEvent = &canvas.gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    handler.buttonSkip = &skip;
}
