/*
 * Builds the legacy home, with three large buttons under the shared header, and its one-column
 * side drawer. Each builder puts its handler on the canvas object, fills in the assets and then
 * hands it pointers to the widgets. In the home the handler receives the buttons themselves; in
 * the drawer the clicks are bound here to the handler's methods. The drawer's handler knows
 * nothing of the menu: its open and close events are bound here to the menu's sliding.
 */
#include "screens/shell/home/V1/LegacyMainMenuScenes.h"

#include "screens/shell/home/HomeHeader.h"

#include "screens/shell/home/V1/MainMenuDrawerHandler.h"
#include "screens/shell/home/V1/MainMenuHandler.h"
#include "screens/shell/players/UserCreateButtonEvent.h"
#include "screens/shell/welcome/SignInButtonEvent.h"

#include "core/DialogNames.h"
#include "services/scenes/AppAssets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <functional>
#include <string>

namespace {

namespace ui = engine::ui;
using MainApplication::MainMenu::V1::MainMenuDrawerHandler;
using MainApplication::MainMenu::V1::MainMenuHandler;

// A reference to the header's own text style, not a copy, so a change of size or alignment there
// also changes this screen.
constexpr const Kit::SceneText& kText = HomeHeader::kText;
constexpr float kHeadlineSize = 80;
constexpr float kBigButtonTextSize = 72;
constexpr int kDrawerSortingOrder = 10;
constexpr float kDrawerWidth = 640;

// Makes a square of 560 units at a fixed height, so callers choose just the x. The label is
// fetched from the finished button to make it larger and bold.
ui::Button& BigButton(ui::UiParent parent, std::string name, const char* entry, float x) {
    auto& button = kText.MakeButton(parent, std::move(name), entry, {x, 560, 560, 560});
    auto& label = Kit::SceneText::LabelOf(button);
    label.SetFontSize(kBigButtonTextSize);
    label.SetBold(true);
    return button;
}

} // namespace

void BuildLegacyMainMenuScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    ui::MakePanel(canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    auto& handler = canvas.gameObject().AddComponent<MainMenuHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.networkSourceRequester = &assets.NetworkSourceRequester();
    handler.tipConfigureSignInFirst = assets.FindTip(DialogNames::kSignInFirst);
    handler.tipConfigureNoServer = assets.FindTip(DialogNames::kNoServer);
    handler.tipConfigurePagesOff = assets.FindTip(DialogNames::kPagesOff);
    handler.tipConfigureSignInError = assets.FindTip(DialogNames::kSignInError);
    auto& signIn = canvas.gameObject().AddComponent<Common::ButtonEvents::SignInButtonEvent>();
    signIn.networkSourceRequester = &assets.NetworkSourceRequester();
    // The sign-in component shows the same notices as the handler, so it copies the handler's
    // pointers; those have to be set first.
    signIn.tipConfigureNoServer = handler.tipConfigureNoServer;
    signIn.tipConfigurePagesOff = handler.tipConfigurePagesOff;
    handler.signInButtonEvent = &signIn;

    const auto header = HomeHeader::Build(canvas);
    handler.buttonDrawer = header.buttonDrawer;
    handler.textUserInformation = header.textUserInformation;
    handler.textVersionDetail = header.textVersionDetail;

    // With a width of 560 the steps of 620 leave gaps of 60: the buttons span 124 to 684, 744 to
    // 1304 and 1364 to 1924.
    handler.buttonMyClass = &BigButton(canvas, "Button_MyClass", "KEY_MY_CLASS", 124);
    handler.buttonStartTraining = &BigButton(canvas, "Button_StartTraining", "KEY_START_TRAINING", 744);
    handler.buttonHalthPassport = &BigButton(canvas, "Button_HalthPassport", "KEY_HEALTH_PASSPORT", 1364);
}

void BuildLegacyMainMenuDrawerScene(engine::Scene& scene, const AppAssets& assets) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas", kDrawerSortingOrder);
    // Closed, the drawer lies over the home and must leave it its taps; open, its overlay takes them.
    canvas.SetPassesTapsThrough(true);
    auto& drawer = canvas.gameObject().AddComponent<MainMenuDrawerHandler>();
    drawer.playerConfigure = &assets.PlayerConfigure();
    drawer.networkSourceRequester = &assets.NetworkSourceRequester();
    drawer.tipConfigureNoServer = assets.FindTip(DialogNames::kNoServer);
    drawer.tipConfigurePagesOff = assets.FindTip(DialogNames::kPagesOff);
    drawer.userCreate = &canvas.gameObject().AddComponent<Common::ButtonEvents::UserCreateButtonEvent>();
    auto& menu = ui::MakeSlideMenu(canvas, "SideMenu", kDrawerWidth);
    // These two bindings are what moves the menu. Without them Open, Close and the handler's
    // button methods would still raise the events, but the drawer would not slide.
    drawer._OnOpenInvoke.Bind([&menu] { menu.Open(); });
    drawer._OnCloseInvoke.Bind([&menu] { menu.Close(); });

    kText.MakeText(menu, "Text_DrawerTitle", "KEY_MENU", {40, 40, 560, 100}, kHeadlineSize).SetBold(true);

    // Sign-in and sign-out share a place: one of them shows.
    float y = 180;
    // Reads y when called, since it is captured by reference, and never advances it; the caller
    // moves y between entries. The stored actions must not capture y, which ends with this
    // function.
    const auto entry = [&menu, &y](const char* name, const char* key,
                                   std::function<void()> action) -> ui::Button& {
        auto& button = kText.MakeButton(menu, name, key, {40, y, 560, 140});
        button.onClick.Bind(std::move(action));
        return button;
    };
    // Both buttons are made at 180 because y is not advanced between them. The handler needs both
    // pointers: ShowSignedIn skips an unset one, which would then stay visible over or under the
    // other.
    drawer.buttonSignIn =
        &entry("Button_SignIn", "KEY_SIGN_IN", [&drawer] { drawer.OnButtonSignInClicked(); });
    drawer.buttonSignOut =
        &entry("Button_SignOut", "KEY_SIGN_OUT", [&drawer] { drawer.OnButtonSignOutClicked(); });
    // A step of 170 is the button's height of 140 plus a gap of 30, so the following entries lie
    // at 350, 520, 690 and 860.
    y += 170;
    entry("Button_UserList", "KEY_PLAYER_LIST", [&drawer] { drawer.OnButtonUserListSelectionClicked(); });
    y += 170;
    entry("Button_NewUser", "KEY_NEW_PLAYER", [&drawer] { drawer.OnButtonNewUserClicked(); });
    y += 170;
    entry("Button_Introduction", "KEY_INTRODUCTION", [&drawer] { drawer.OnButtonIntroductionClicked(); });
    y += 170;
    entry("Button_OTIntroduction", "KEY_OT_INTRODUCTION", [&drawer] { drawer.OnButtonOTClicked(); });
    // Set outright rather than stepped, which keeps the close button near the bottom however many
    // entries stand above. They have to end before 1300.
    y = 1300;
    entry("Button_CloseDrawer", "KEY_CLOSE_MENU", [&drawer] { drawer.Close(); });
}
