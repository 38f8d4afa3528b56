#include "screens/shell/welcome/Panel_LogoWithUserInfo.h"
#include "screens/shell/welcome/SignOutButtonEvent.h"
#include "screens/shell/welcome/WelcomeHanlder.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include "support/LogCapture.h"
#include "support/StartupFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using support::LogCapture;
using ::testing::HasSubstr;

// The two account values have to differ, since the tests compare them to tell which account was
// offered or signed in.
constexpr const char* kStoredAccount = "U1RPUkVE";
constexpr const char* kCompanionAccount = "Q09NUEFOSU9O";
constexpr const char* kSyncDialog = "SyncAccountTipScene";

// Builds the shared file's JSON by plain joining, so account must hold no quotes or backslashes.
// The launcherTheme entry is there to show that other content survives when the app rewrites the
// file.
std::string SharedTable(int openCourse, const std::string& account) {
    return R"({"Table":["com.korvantis.walk"],"OpenCourse":)" + std::to_string(openCourse) +
           R"(,"account":")" + account + R"(","member_code":"TUMrLz0=","launcherTheme":{"dark":true}})";
}

class WelcomeTest : public support::StartupFixture {
public:
    PlayerConfigureScriptableObject& configure() { return assets().PlayerConfigure(); }

    // Stores the account and keeps a player list under the same name. A test that signs in with a
    // second account has to call KeepPlayerList for that one too.
    void StoreAccount(const std::string& account) {
        AccountInfo info;
        info.account = account;
        configure().SetAccountInfo(info);
        KeepPlayerList(account);
    }

    // Additive loading leaves the scenes from StartApp in place, so call that first.
    void OpenWelcome() {
        engine::SceneManager::LoadScene(WelcomeHanlder::kSceneName, engine::LoadSceneMode::Additive);
        RunFrames(3);
    }

    void TapAt(std::string_view path) {
        auto* object = Find(path);
        // A failed assertion returns from this helper only; the calling test carries on.
        ASSERT_NE(object, nullptr) << path;
        auto result = engine::ui::EventSystem::Tap(*object);
        EXPECT_TRUE(result.pressed) << path << ": " << result.reason;
        RunFrames(3);
    }
};

// The dialog is expected only when the launcher is installed, the flag is 1 and the shared account
// differs from the stored one. The later rows each break one of these conditions, or damage the
// file, and expect the screen to wait as on a first launch.
TEST_F(WelcomeTest, EntryDependsOnStoredStateAndTheSharedFile) {
    struct Case {
        const char* what;
        std::function<void(WelcomeTest&)> arrange;
        bool dialog;
        bool welcomeStays;
        SystemUtility::LoginMode mode;
        // Whether the log line for the web sign-in is expected. It is false in every row: opening
        // the screen must not start that by itself.
        bool webPage;
    };
    using Mode = SystemUtility::LoginMode;
    const std::vector<Case> cases{
        {"first launch waits", [](WelcomeTest&) {}, false, true, Mode::Account, false},
        {"signed in before signs in again",
         [](WelcomeTest& t) {
             t.StoreAccount(kStoredAccount);
             t.configure().SetIsLoginIn(true);
         },
         false, true, Mode::Account, false},
        {"after a failed request guest mode by itself",
         [](WelcomeTest& t) { t.configure().IsDataRequestErrorHappened = true; }, false, false,
         Mode::Anonymous, false},
        {"companion account offered",
         [](WelcomeTest& t) {
             t.bridge.installedApps = {kLauncherPackage};
             t.WriteSharedFile(SharedTable(1, kCompanionAccount));
         },
         true, true, Mode::Account, false},
        {"same companion account is no offer",
         [](WelcomeTest& t) {
             t.bridge.installedApps = {kLauncherPackage};
             t.WriteSharedFile(SharedTable(1, kStoredAccount));
             t.StoreAccount(kStoredAccount);
             t.configure().SetIsLoginIn(true);
         },
         false, true, Mode::Account, false},
        {"closed course flag is no offer",
         [](WelcomeTest& t) {
             t.bridge.installedApps = {kLauncherPackage};
             t.WriteSharedFile(SharedTable(0, kCompanionAccount));
         },
         false, true, Mode::Account, false},
        {"launcher missing is no offer",
         [](WelcomeTest& t) { t.WriteSharedFile(SharedTable(1, kCompanionAccount)); }, false, true,
         Mode::Account, false},
        {"damaged shared file is no offer",
         [](WelcomeTest& t) {
             t.bridge.installedApps = {kLauncherPackage};
             // Cut off after the comma, so it is not valid JSON although the flag reads 1.
             t.WriteSharedFile("{\"OpenCourse\":1,");
         },
         false, true, Mode::Account, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh start, so accounts and flags from the row before cannot decide its
        // result.
        Restart();
        StartApp();
        // Set before arrange, so the Anonymous expected after a failed request has to come from
        // the screen itself.
        configure().LoginMode = Mode::Account;
        c.arrange(*this);
        // Created after arrange, so it captures only what opening the screen logs.
        LogCapture log;
        OpenWelcome();
        // Several rows expect that nothing happens, which means little until the screen has had
        // time to act.
        RunFrames(20);
        EXPECT_EQ(IsLoaded(kSyncDialog), c.dialog);
        EXPECT_EQ(IsLoaded(WelcomeHanlder::kSceneName), c.welcomeStays);
        EXPECT_EQ(configure().LoginMode, c.mode);
        EXPECT_EQ(log.Has(engine::LogLevel::Info, "Sign In to server"), c.webPage);
        // The failed request row raises this flag, so the check shows that entering the screen
        // uses it up.
        EXPECT_FALSE(configure().IsDataRequestErrorHappened);
    }
}

TEST_F(WelcomeTest, SkipEntersGuestModeAndClosesTheScreenOnce) {
    StartApp();
    configure().LoginMode = SystemUtility::LoginMode::Account;
    OpenWelcome();
    int guestSignIns = 0;
    // A guest sign-in is announced with an empty string. The bool adds 1 for that and 0 for any
    // other text.
    auto token = configure().OnSimulateSignInWithWebInvoked.Add(
        [&](const std::string& r) { guestSignIns += r.empty(); });
    TapAt("Welcome:/Canvas/Background/Button_Skip");
    auto* skip = FindComponent<engine::ui::Button>("Welcome:/Canvas/Background/Button_Skip");
    // The button may be gone by now. If it is still there it must refuse a second tap, which is
    // why Tap is called directly: TapAt expects a press.
    if (skip) {
        EXPECT_FALSE(engine::ui::EventSystem::Tap(skip->gameObject()).pressed);
    }
    EXPECT_TRUE(WaitLoaded(WelcomeHanlder::kSceneName, false));
    EXPECT_TRUE(RunUntil([&] { return configure().LoginMode == SystemUtility::LoginMode::Anonymous; }, 5.0));
    EXPECT_EQ(guestSignIns, 1);
    // The handler refers to a local counter, so it must be removed before the test returns.
    configure().OnSimulateSignInWithWebInvoked.Remove(token);
}

TEST_F(WelcomeTest, SignInButtonUsesTheStoredAccountElseTheWebPage) {
    StartApp();
    OpenWelcome();
    {
        LogCapture log;
        // No account is stored yet, so this tap takes the web route. The same button signs in
        // directly once StoreAccount has run below.
        TapAt("Welcome:/Canvas/Background/Button_SignIn");
        EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Sign In to server"));
        // No server address here: the page has nowhere to open, and the user is told so.
        ASSERT_TRUE(WaitLoaded("NoServerTipScene"));
        RunFrames(2);
        TapAt("NoServerTipScene:/Canvas/Panel/Button_Confirm");
        EXPECT_TRUE(WaitLoaded("NoServerTipScene", false));
    }
    StoreAccount(kStoredAccount);
    // A new capture, because the web sign-in line logged by the first tap would otherwise defeat
    // the absence check.
    LogCapture log;
    TapAt("Welcome:/Canvas/Background/Button_SignIn");
    EXPECT_TRUE(RunUntil([&] { return configure().IsLoginIn(); }, 5.0));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "Sign In to server"));
    EXPECT_EQ(configure().GetAccountInfo()->account, kStoredAccount);
}

TEST_F(WelcomeTest, CompanionDialogConfirmSignsInWithThatAccountAndCloseClearsTheFlag) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        Restart();
        bridge.installedApps = {kLauncherPackage};
        WriteSharedFile(SharedTable(1, kCompanionAccount));
        StoreAccount(kStoredAccount);
        // Confirming signs in with the companion account, so that one needs a player list besides
        // the stored account's.
        KeepPlayerList(kCompanionAccount);
        StartApp();
        OpenWelcome();
        ASSERT_TRUE(WaitLoaded(kSyncDialog));
        RunFrames(2);
        TapAt(std::string(kSyncDialog) +
              (confirm ? ":/Canvas/Panel/Button_Confirm" : ":/Canvas/Panel/Button_Close"));
        RunFrames(20);
        auto table = engine::json::Parse<engine::json::Json>(SharedFile());
        if (confirm) {
            EXPECT_TRUE(RunUntil([&] { return configure().IsLoginIn(); }, 5.0));
            EXPECT_EQ(configure().GetAccountInfo()->account, kCompanionAccount);
            // The log-in itself clears the flag once the players were asked for.
            EXPECT_THAT(SharedFile(), HasSubstr("\"OpenCourse\":0"));
        } else {
            // Closing keeps the stored account and signs nobody in, yet still sets the flag to 0,
            // the value for which the entry test expects no dialog.
            EXPECT_FALSE(configure().IsLoginIn());
            EXPECT_EQ(configure().GetAccountInfo()->account, kStoredAccount);
            EXPECT_THAT(SharedFile(), HasSubstr("\"OpenCourse\":0"));
        }
        EXPECT_THAT(SharedFile(), HasSubstr("launcherTheme"));
    }
}

TEST_F(WelcomeTest, LogoPanelShowsVersionAndTheDecipheredPlayerName) {
    Player player;
    player.name = SystemUtility::QuelmarEncode("王小明");
    // Set before the screen exists, so the panel has to pick up the current player when it opens.
    // The damaged player further down covers a change while it is open.
    configure().SetCurrentPlayer(player);
    StartApp();
    OpenWelcome();
    const std::string panel = "Welcome:/Canvas/Background/Panel_LogoWithUserInfo/";
    EXPECT_EQ(TextAt(panel + "Text_VersionNumber"), PELLORA_VERSION);
    EXPECT_EQ(TextAt(panel + "Text_UserName"), "王小明");
    EXPECT_EQ(TextAt(panel + "Text_VersionTitle"), "版本");
    EXPECT_EQ(TextAt(panel + "Text_UserTitle"), "使用者");

    Player damaged;
    damaged.name = "not-a-cipher";
    LogCapture log;
    configure().SetCurrentPlayer(damaged);
    // No frame runs after the change, so the label must update within the call. A name that cannot
    // be deciphered gives an empty label and a logged error.
    EXPECT_EQ(TextAt(panel + "Text_UserName"), "");
    EXPECT_THAT(log.errors(), ::testing::Not(::testing::IsEmpty()));
}

TEST_F(WelcomeTest, SignOutErasesTheStoredAccountAndStartsAgainAtRoot) {
    StartApp();
    StoreAccount(kStoredAccount);
    configure().SetIsLoginIn(true);
    auto* root = Find("Root:/RootHandler");
    ASSERT_NE(root, nullptr);
    auto& signOut = root->AddComponent<Common::ButtonEvents::SignOutButtonEvent>();
    signOut.networkSourceRequester = &assets().NetworkSourceRequester();
    signOut.OnButtonSignOutClicked();
    // Waits for the old scenes to go before looking for the menu of the new start.
    ASSERT_TRUE(WaitLoaded("Host", false));
    EXPECT_TRUE(WaitLoaded("MainMenu"));
    // Both copies of the state must go: the saved preference and the login flag in the
    // configuration.
    EXPECT_FALSE(engine::StoredPreferences::HasKey(SystemUtility::PlayerPrefsKeys::KEY_ACCOUNT_INFO));
    EXPECT_FALSE(configure().IsLoginIn());
}

} // namespace
