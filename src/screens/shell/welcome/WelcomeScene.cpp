/*
 * Builds the welcome screen in code and wires its components together. Registration stores a
 * builder that creates the canvas, the logo panel, the message and the two buttons, then hands the
 * handler its assets and the sibling components it works through. The sign-in click is bound here,
 * while the skip click is left to the handler's own subscription.
 */
#include "screens/shell/welcome/WelcomeScene.h"

#include "core/DialogNames.h"
#include "screens/shell/welcome/Panel_LogoWithUserInfo.h"
#include "screens/shell/welcome/SignInButtonEvent.h"
#include "screens/shell/welcome/WelcomeHanlder.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/BackButtonEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace {

constexpr Kit::SceneText kText{"Welcome"};
// Over the home screen and its drawer, under the dialogs (100) and the processing overlay.
constexpr int kWelcomeSortingOrder = 40;
constexpr float kLogoTextSize = 120;

// The label size is set after the button is made, replacing the size the kit gave it.
ui::Button& MakeLargeButton(ui::UiParent parent, const char* name, const char* entry, ui::Box box) {
    auto& button = kText.MakeButton(parent, name, entry, box);
    Kit::SceneText::LabelOf(button).SetFontSize(ui::UiTheme::kTitleTextSize);
    return button;
}

// Creates the panel's texts empty and stores them in the component, which fills them at run time.
// The boxes of children are relative to the panel.
void BuildLogoPanel(ui::UiParent parent, const AppAssets& assets) {
    auto& panel = ui::MakeRect(parent, "Panel_LogoWithUserInfo", ui::Box{224, 100, 1600, 560});
    auto& logo = panel.gameObject().AddComponent<Panel_LogoWithUserInfo>();
    // The component holds a plain pointer, so the player configuration has to outlive the panel.
    logo.playerConfigure = &assets.PlayerConfigure();

    auto& title = ui::MakeText(panel, "Text_Logo", "", {0, 0, 1600, 200}, kLogoTextSize);
    title.SetBold(true);
    title.SetColor(ui::UiTheme::kAccent);
    kText.Localize(title, "KEY_WELCOME_LOGO");

    using ui::TextAnchor;
    // Titles end at x = 200 + 560 = 760 and align right, values start at 800 and align left, so
    // each pair meets across a gap of 40.
    auto& versionTitle = ui::MakeText(panel, "Text_VersionTitle", "", {200, 260, 560, 100},
                                      ui::UiTheme::kBodyTextSize, TextAnchor::MiddleRight);
    // Binding only attaches the localizing component; the panel's Start gives it its table and
    // entry.
    logo.localizeAppVersion = &Kit::SceneText::Bind(versionTitle);
    logo.textVersionNumber = &ui::MakeText(panel, "Text_VersionNumber", "", {800, 260, 600, 100},
                                           ui::UiTheme::kBodyTextSize, TextAnchor::MiddleLeft);
    auto& userTitle = ui::MakeText(panel, "Text_UserTitle", "", {200, 380, 560, 100},
                                   ui::UiTheme::kBodyTextSize, TextAnchor::MiddleRight);
    logo.localizeUserName = &Kit::SceneText::Bind(userTitle);
    logo.textUserName = &ui::MakeText(panel, "Text_UserName", "", {800, 380, 600, 100},
                                      ui::UiTheme::kBodyTextSize, TextAnchor::MiddleLeft);
}

} // namespace

void RegisterWelcomeScene(const AppAssets& assets) {
    // The lambda keeps a reference to the assets and builds the scene anew for each call.
    engine::SceneRegistry::Register(WelcomeHanlder::kSceneName,
                                    [&assets](engine::Scene& scene) { BuildWelcomeScene(scene, assets); });
}

void BuildWelcomeScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kWelcomeSortingOrder);
    // The handler is added early, but its fields are filled at the end of this function, once the
    // objects they point to exist.
    auto& handler = canvas.gameObject().AddComponent<WelcomeHanlder>();
    // Opaque, so nothing of the home screen under it can be tapped.
    auto& background = ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    BuildLogoPanel(background, assets);

    kText.MakeText(background, "Text_Message", "KEY_WELCOME_MESSAGE", {224, 720, 1600, 160},
                   ui::UiTheme::kTitleTextSize);

    // Shares the canvas object with the handler, so the click lambda's reference and the handler's
    // pointer refer to a component of the same scene.
    auto& signInEvent = canvas.gameObject().AddComponent<Common::ButtonEvents::SignInButtonEvent>();
    signInEvent.networkSourceRequester = &assets.NetworkSourceRequester();
    signInEvent.tipConfigureNoServer = assets.FindTip(DialogNames::kNoServer);
    signInEvent.tipConfigurePagesOff = assets.FindTip(DialogNames::kPagesOff);
    // Panel, message and buttons share the centre x = 1024: 224 + 1600 / 2 for the wide ones and
    // 424 + 1200 / 2 for the buttons.
    auto& signIn = MakeLargeButton(background, "Button_SignIn", "KEY_WELCOME_SIGN_IN", {424, 940, 1200, 200});
    signIn.onClick.Bind([&signInEvent] { signInEvent.OnButtonSignInClicked(); });

    // No click is bound here, as WelcomeHanlder subscribes to it in OnEnable; a second binding
    // would bypass the handler's guard against repeated taps.
    auto& skip = MakeLargeButton(background, "Button_Skip", "KEY_WELCOME_SKIP", {424, 1200, 1200, 200});
    Kit::SceneShapes::Muted(skip);

    handler.playerConfigure = &assets.PlayerConfigure();
    handler.tipConfigureIsSyncAccount = assets.FindTip(DialogNames::kSyncAccount);
    // A missing dialog is reported but does not stop the build: the handler then leaves out the
    // offer and goes on with the normal sign-in.
    if (!handler.tipConfigureIsSyncAccount)
        engine::Log::Error(std::string("No dialog asset ") + DialogNames::kSyncAccount +
                           " for the welcome screen");
    // May be null; guest mode is then entered after an error without a message.
    handler.tipConfigureSignInError = assets.FindTip(DialogNames::kSignInError);
    handler.signInButtonEvent = &signInEvent;
    // The handler closes the screen through this component when the user skips.
    handler.backButtonEvent = &canvas.gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    handler.buttonSkip = &skip;
}
