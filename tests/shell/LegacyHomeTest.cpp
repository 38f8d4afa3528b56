/*
 * Runs the older form of the home screen and its drawer, from choosing that form by a setting to
 * signing in and opening member pages. OpenHome loads the home, waits for the drawer scene that
 * comes with it and keeps pointers to both handlers. The tests then press buttons or raise events
 * on the shared player configuration and watch labels, scenes and the calls recorded by the
 * bridge. Settings, preferences, paths and the reachability override are global, so TearDown puts
 * them back for the next test.
 */
#include "screens/shell/home/MainMenuScenes.h"
#include "screens/shell/home/V1/MainMenuDrawerHandler.h"
#include "screens/shell/home/V1/MainMenuHandler.h"

#include "app/AssetDatabase.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Text.h"

#include "support/RecordingBridge.h"
#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
namespace V1 = MainApplication::MainMenu::V1;

// "MainMenu" and its drawer as the setting "home.form" makes them, over stand-ins of the screens they open.
class LegacyHomeTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Data and preferences go to a scratch folder, so a run neither reads nor changes what an
        // earlier one stored.
        engine::Paths::SetDataFolder(folder.Path());
        engine::StoredPreferences::Open(folder / "prefs.json");
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        engine::Localization::SelectLocaleFrom("en");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterMainMenuScenes(*assets);
        for (const char* name :
             {"Welcome", "UserList", "UserEditor", "GameList", "Introduction", "OTIntroduction"})
            engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
        // Set after the scenes are registered, which works because the form is chosen when the
        // home is loaded, not at registration.
        engine::Settings::Set("home.form", "legacy");
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Settings::Reset();
        // Clears the override that one of the tests sets; otherwise it would carry over into tests
        // that run later in the same process.
        engine::net::Reachability::SetOverride(std::nullopt);
        engine::StoredPreferences::Close();
        engine::Localization::Reset();
        engine::Paths::Reset();
    }

    // Returns void because the ASSERT macros leave a function without a value. Call it again after
    // the home has been unloaded, since home and drawer still point at the old components until
    // then.
    void OpenHome() {
        SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Additive);
        // Only the home is loaded here; the drawer scene follows from it, so the wait ends when
        // that second scene has arrived.
        ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("MainMenuDrawerGroup"); }));
        RunFrames(5);
        home = SceneManager::FindObjectOfType<V1::MainMenuHandler>();
        drawer = SceneManager::FindObjectOfType<V1::MainMenuDrawerHandler>();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(drawer, nullptr);
    }

    // Signs in through the configuration alone, without a web page. The spaces around the member
    // id are deliberate input: the page addresses checked later contain MTI, the unpadded Base64
    // of 12 without them. The name is stored encoded, while the home shows it in plain text.
    void SignInWithPlayer() {
        auto& configure = assets->PlayerConfigure();
        configure.LoginMode = SystemUtility::LoginMode::Account;
        configure.SetIsLoginIn(true);
        Player player;
        player.member_id = " 12 ";
        player.name = SystemUtility::QuelmarEncode("王小明");
        configure.SetCurrentPlayer(player);
    }

    // Gives false both when the path finds no object and when the tap does not land. The frames
    // run in either case, so slides and scene loads can move on.
    bool Tap(const std::string& path) {
        auto* object = SceneManager::Find(path);
        const bool pressed = object && engine::ui::EventSystem::Tap(*object).pressed;
        RunFrames(10);
        return pressed;
    }

    support::ScratchFolder folder;
    std::unique_ptr<AssetDatabase> assets;
    // Not owned: these components belong to their scenes and go away with them.
    V1::MainMenuHandler* home = nullptr;
    V1::MainMenuDrawerHandler* drawer = nullptr;
};

TEST_F(LegacyHomeTest, TheSettingChoosesTheFormOfTheHomeAndItsDrawer) {
    struct Case {
        const char* form;
        bool legacy;
    };
    // Only the exact word legacy selects the old form; an empty or unknown value gives the live
    // one.
    for (const auto& c : {Case{"legacy", true}, Case{"live", false}, Case{"", false}, Case{"old", false}}) {
        SCOPED_TRACE(c.form);
        engine::Settings::Set("home.form", c.form);
        SceneManager::LoadScene("MainMenu", engine::LoadSceneMode::Single);
        ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("MainMenuDrawerGroup"); }));
        // A legacy home uses up the whole wait, because there the condition is expected never to
        // come true.
        EXPECT_EQ(RunUntil([] { return SceneManager::IsLoaded("Welcome"); }, 1.0), !c.legacy)
            << "the legacy home has no welcome screen";
        EXPECT_EQ(SceneManager::FindObjectOfType<V1::MainMenuHandler>() != nullptr, c.legacy);
        EXPECT_EQ(SceneManager::FindObjectOfType<V1::MainMenuDrawerHandler>() != nullptr, c.legacy);
    }
}

TEST_F(LegacyHomeTest, AGuestPlaysAtOnceAndTheDrawerSlidesOnItsEventsAndOpensItsScreens) {
    OpenHome();
    EXPECT_FALSE(drawer->IsSideMenuClose());
    auto* menu = SceneManager::FindObjectOfType<engine::ui::SlideMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Tap("MainMenu:/Canvas/Button_Drawer"));
    EXPECT_EQ(menu->state(), engine::ui::SlideMenu::kOpen);
    EXPECT_TRUE(Tap("MainMenuDrawerGroup:/Canvas/SideMenu/Button_CloseDrawer"));
    EXPECT_EQ(menu->state(), engine::ui::SlideMenu::kClosed);
    EXPECT_EQ(home->textVersionDetail->text(), std::string("V") + PELLORA_VERSION);

    // The list and the editor open over the home; the introductions take its place.
    struct Case {
        const char* button;
        const char* scene;
        bool homeStays;
    };
    // The introduction comes last because it replaces the home, after which the drawer could not
    // be opened for a further case.
    for (const auto& c :
         {Case{"Button_UserList", "UserList", true}, Case{"Button_NewUser", "UserEditor", true},
          Case{"Button_Introduction", "Introduction", false}}) {
        SCOPED_TRACE(c.button);
        // The previous case left the menu closed, so it is opened again and given 30 frames to
        // slide in before one of its buttons is tapped.
        drawer->Open();
        RunFrames(30);
        EXPECT_TRUE(Tap(std::string("MainMenuDrawerGroup:/Canvas/SideMenu/") + c.button));
        ASSERT_TRUE(RunUntil([&] { return SceneManager::IsLoaded(c.scene); }));
        RunFrames(5);
        EXPECT_EQ(SceneManager::IsLoaded("MainMenu"), c.homeStays);
        // The menu is read only while the home stays; when the introduction takes over, the
        // pointer may refer to a destroyed object.
        if (c.homeStays) {
            EXPECT_EQ(menu->state(), engine::ui::SlideMenu::kClosed);
        }
        SceneManager::UnloadSceneAsync(c.scene);
        RunFrames(3);
    }
}

TEST_F(LegacyHomeTest, SignInStateSwapsTheButtonsAndASignedInPlayerGetsTheMemberPages) {
    support::RecordingBridge bridge;
    engine::Settings::Set("backend.baseUrl", "https://backend.example.test/");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    OpenHome();
    auto& configure = assets->PlayerConfigure();
    EXPECT_TRUE(drawer->buttonSignIn->gameObject().activeSelf());
    EXPECT_FALSE(drawer->buttonSignOut->gameObject().activeSelf());
    configure.OnPlayerSignInUpdated.Raise(true, "");
    EXPECT_FALSE(drawer->buttonSignIn->gameObject().activeSelf());
    EXPECT_TRUE(drawer->buttonSignOut->gameObject().activeSelf());
    // A text in the second argument outweighs the true in the first: the sign-in button returns as
    // if nobody had signed in.
    configure.OnPlayerSignInUpdated.Raise(true, "failed");
    EXPECT_TRUE(drawer->buttonSignIn->gameObject().activeSelf());

    SignInWithPlayer();
    EXPECT_EQ(home->textUserInformation->text(), "王小明");
    // Both pages are requested before a frame runs, and the bridge must have recorded them in this
    // order.
    home->buttonMyClass->onClick.Invoke();
    home->buttonHalthPassport->onClick.Invoke();
    RunFrames(3);
    const auto opened = bridge.CallsTo("OpenWebViewWith");
    ASSERT_EQ(opened.size(), 2u);
    // The slash that ends the base address is not doubled, and the last segment is the locale
    // chosen in SetUp.
    EXPECT_EQ(opened[0].arguments[0], "https://backend.example.test/web/member/daily-task/MTI/en");
    EXPECT_EQ(opened[1].arguments[0], "https://backend.example.test/web/member/profile/MTI/pellora/en");
    EXPECT_FALSE(SceneManager::IsLoaded("SignInFirstTipScene"));
    EXPECT_FALSE(SceneManager::IsLoaded("NoServerTipScene"));
}

TEST_F(LegacyHomeTest, APageThatCannotOpenSaysWhy) {
    support::RecordingBridge bridge;
    struct Case {
        const char* what;
        bool signedIn;
        const char* server;
        bool opensPages;
        const char* dialog;
    };
    // The cases show which reason wins. The guest has no server address either, yet is asked to
    // sign in first; the address is checked next, and pages being off is reported only when both
    // are in order. The guest must also stay first, because the sign-in of a later case remains in
    // the configuration and nothing here undoes it.
    for (const auto& c :
         {Case{"a guest", false, "", true, "SignInFirstTipScene"},
          Case{"no server address", true, "", true, "NoServerTipScene"},
          Case{"pages off", true, "https://backend.example.test/", false, "PagesOffTipScene"}}) {
        SCOPED_TRACE(c.what);
        engine::Settings::Set("backend.baseUrl", c.server);
        bridge.opensPages = c.opensPages;
        OpenHome();
        if (c.signedIn) SignInWithPlayer();
        home->buttonHalthPassport->onClick.Invoke();
        // The second press arrives before any frame has run, so it meets a dialog that has only
        // just been requested.
        home->buttonHalthPassport->onClick.Invoke();
        RunFrames(5);
        EXPECT_TRUE(SceneManager::IsLoaded(c.dialog));
        EXPECT_TRUE(bridge.CallsTo("OpenWebViewWith").empty());
        SceneManager::UnloadSceneAsync(c.dialog);
        SceneManager::UnloadSceneAsync("MainMenu");
        // The drawer has to go as well. OpenHome waits for a scene of this name, so an old one
        // would end the wait at once and its handler could be found instead of the new one.
        SceneManager::UnloadSceneAsync("MainMenuDrawerGroup");
        RunFrames(3);
    }
    // The bridge still refuses pages here, left so by the last case. With no address the sign-in
    // therefore reports the server first, and once an address is set it reports that pages are
    // off.
    engine::Settings::Set("backend.baseUrl", "");
    OpenHome();
    drawer->OnButtonSignInClicked();
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("NoServerTipScene")) << "no sign-in page without a server address";
    SceneManager::UnloadSceneAsync("NoServerTipScene");
    engine::Settings::Set("backend.baseUrl", "https://backend.example.test/");
    drawer->OnButtonSignInClicked();
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("PagesOffTipScene")) << "the sign-in page is not shown with pages off";
}

// Derives the ids from one number, so 1 gives m1 and code1, and encodes the name as the
// configuration expects it.
Player GroupPlayer(const std::string& areaMemberId, const std::string& name) {
    Player player;
    player.member_id = "m" + areaMemberId;
    player.member_code = "code" + areaMemberId;
    player.area_member_id = areaMemberId;
    player.name = SystemUtility::QuelmarEncode(name);
    return player;
}

TEST_F(LegacyHomeTest, StartedSignedInItSignsInWithTheStoredAccountAndShowsAPlayerOfTheList) {
    support::RecordingBridge bridge;
    auto& configure = assets->PlayerConfigure();
    configure.SetAccountInfo(AccountInfo{"group", "團體", std::nullopt, std::nullopt});
    configure.LoginMode = SystemUtility::LoginMode::Account;
    configure.SetIsLoginIn(true);
    std::vector<std::string> signIns;
    // Added before the home opens, because the sign-in is raised while it starts up. The token
    // takes the listener off again once opening is done.
    auto token = configure.OnSimulateSignInWithWebInvoked.Add(
        [&signIns](const std::string& result) { signIns.push_back(result); });
    OpenHome();
    configure.OnSimulateSignInWithWebInvoked.Remove(token);
    // Exactly one sign-in, and its text must contain the stored account name in quotes.
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_NE(signIns[0].find("\"group\""), std::string::npos) << signIns[0];
    EXPECT_TRUE(bridge.CallsTo("OpenWebViewWith").empty()) << "no sign-in page while an account is stored";
    EXPECT_FALSE(drawer->buttonSignIn->gameObject().activeSelf());
    EXPECT_TRUE(drawer->buttonSignOut->gameObject().activeSelf());

    // The list arrives: the first in community order becomes current; a later list keeps her.
    configure.Players = {GroupPlayer("2", "乙"), GroupPlayer("1", "甲")};
    configure.OnPlayersUpdated.Raise();
    EXPECT_EQ(home->textUserInformation->text(), "甲");
    // Index 1 held the player with id 1 when the list was assigned, but the update has sorted the
    // list in place, so it now holds the one with id 2. Raising the event again must keep this
    // choice rather than return to the first player.
    configure.SetCurrentPlayer(configure.Players[1]);
    configure.OnPlayersUpdated.Raise();
    EXPECT_EQ(home->textUserInformation->text(), "乙");
}

} // namespace
