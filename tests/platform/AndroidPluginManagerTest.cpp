/*
 * Runs the Android plug-in wrappers against a recording bridge that takes the place of the
 * platform's activity. The first test goes through a table of calls and compares what reached the
 * bridge, with which arguments, and what was logged. The second sets answers on the bridge and
 * checks that they come back through the wrappers. A bridge has to exist before a call is made, as
 * the managers are created on the spot and find it by themselves.
 */
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/PlatformUtility.h"
#include "services/platform/PluginsManager.h"

#include "core/SystemUtility.h"

#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Call = support::RecordingBridge::Call;
using ::testing::ElementsAreArray;

class AndroidPluginManagerTest : public support::PlatformFixture {};

TEST_F(AndroidPluginManagerTest, EachCallReachesThePlugInWithItsArguments) {
    // Quotes, slashes, a question mark and a literal %22 are in here to show that the text arrives
    // as it was passed, neither escaped nor decoded.
    const std::string json = R"({"data":[{"trainingType":"bm07","trainingTime":"5"}],"memo":"a b/c?d=%22"})";
    // A call is kept as a function so that it runs after the bridge and the log capture are in
    // place. An empty expected list means the call must be refused, and a null logged text means
    // the log isn't checked.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<Call> expected;
        const char* logged = nullptr;
    };
    // Pages are opened for http and https alone, whatever the case of the scheme, and the address
    // is passed on unchanged. Other schemes, an empty address and a scheme with nothing after it
    // must stop before the bridge. The PluginsManager wrapper is held to the same rule.
    const std::vector<Case> cases = {
        {"account",
         [] { AndroidPluginManager().RequestGooglePlayerAccount(); },
         {{"RequestGooglePlayerAccount", {}}}},
        {"https page",
         [] { AndroidPluginManager().OpenURI("https://example.org/login/1700000000/tw"); },
         {{"OpenWebViewWith", {"https://example.org/login/1700000000/tw"}}}},
        {"http page, any case",
         [] { AndroidPluginManager().OpenURI("HTTP://127.0.0.1:8080/p"); },
         {{"OpenWebViewWith", {"HTTP://127.0.0.1:8080/p"}}}},
        {"file address", [] { AndroidPluginManager().OpenURI("file:///etc/passwd"); }, {}, "OpenURI refused"},
        {"script address",
         [] { AndroidPluginManager().OpenURI("javascript:alert(1)"); },
         {},
         "OpenURI refused"},
        {"app scheme", [] { AndroidPluginManager().OpenURI("pellora://?data={}"); }, {}, "OpenURI refused"},
        {"no address", [] { AndroidPluginManager().OpenURI(""); }, {}, "OpenURI refused"},
        {"bare scheme", [] { AndroidPluginManager().OpenURI("https://"); }, {}, "OpenURI refused"},
        {"page through the screens' wrapper",
         [] { PluginsManager().OpenURI("https://example.org/profile"); },
         {{"OpenWebViewWith", {"https://example.org/profile"}}}},
        {"wrapper refuses too",
         [] { PluginsManager().OpenURI("ftp://example.org/x"); },
         {},
         "OpenURI refused"},
        {"google", [] { AndroidPluginManager().OpenGoogle(); }, {{"OpenGoogle", {}}}},
        {"app start",
         [json] { AndroidPluginManager().OpenExtraAppWithJsonParameters("com.korvantis.walk", json); },
         {{"OpenExtraAppWithJsonParameters", {"com.korvantis.walk", json}}},
         "OpenExtraAppWithJsonParameters com.korvantis.walk, {"},
        {"app start without parameters",
         [] { AndroidPluginManager().OpenExtraAppWithJsonParameters("com.korvantis.walk", ""); },
         {{"OpenExtraAppWithJsonParameters", {"com.korvantis.walk", ""}}}},
        {"installed check",
         [] { (void)AndroidPluginManager().CheckAppIsExist("com.korvantis.walk"); },
         {{"CheckAppIsExist", {"com.korvantis.walk"}}},
         "CheckAppIsExist com.korvantis.walk"},
        {"exit", [] { AndroidPluginManager().ExitApplication(); }, {{"ExitApplication", {}}}},
        {"storage path",
         [] { (void)AndroidPluginManager().GetPrimaryExternalStorageTopPath(); },
         {{"GetPrimaryExternalStorageTopPath", {}}},
         "GetPrimaryExternalStorageTopPath"},
        {"toast",
         [] { AndroidPluginManager().DisplayToast("沒有安裝 Movarix 桌布"); },
         {{"DisplayToast", {"沒有安裝 Movarix 桌布"}}},
         "DisplayToast"},
        {"permission",
         [] { AndroidPluginManager().RequestExternalStoragePermission(); },
         {{"RequestExternalStoragePermission", {}}},
         "RequestExternalStoragePermission"},
        {"test function", [] { AndroidPluginManager().CallTestFun(); }, {{"TestFun", {}}}},
        {"installed wrapper",
         [] { (void)PlatformUtility::IsInstalled("com.korvantis.walk"); },
         {{"CheckAppIsExist", {"com.korvantis.walk"}}}},
        {"toast wrapper", [] { PlatformUtility::DisplayToast("完成"); }, {{"DisplayToast", {"完成"}}}},
        {"launcher check",
         [] { (void)PlatformUtility::IsMovarixInstalled(); },
         {{"CheckAppIsExist", {"com.korvantis.movarix"}}}},
    };
    for (const auto& c : cases) {
        // New for each case, so the recorded calls and the log start empty.
        support::RecordingBridge bridge;
        support::LogCapture log;
        c.call();
        // Compares the whole list in order, so an extra call fails as well as a missing or changed
        // one.
        EXPECT_THAT(bridge.calls(), ElementsAreArray(c.expected)) << c.what;
        if (c.logged) {
            // Refused calls must be logged as errors, calls passed on as information. "OpenURI
            // refused" is thus looked for at Error, "CheckAppIsExist com.korvantis.walk" at Info.
            const auto level = c.expected.empty() ? engine::LogLevel::Error : engine::LogLevel::Info;
            // The text need not be the whole message: the entry for the app start stops at the
            // opening brace of the JSON.
            EXPECT_TRUE(log.Has(level, c.logged)) << c.what;
        }
    }
}

TEST_F(AndroidPluginManagerTest, AnswersComeFromThePlugIn) {
    support::RecordingBridge bridge;
    // The launcher check asks for this package name, so it is answered with yes, while the walk
    // app is not in the list and gets a no.
    bridge.installedApps = {"com.korvantis.movarix"};
    bridge.externalStoragePath = "/storage/emulated/0";
    EXPECT_TRUE(PlatformUtility::IsMovarixInstalled());
    EXPECT_FALSE(PlatformUtility::IsInstalled("com.korvantis.walk"));
    EXPECT_EQ(AndroidPluginManager().GetPrimaryExternalStorageTopPath(), "/storage/emulated/0");
    // Compares addresses: the activity handed out is the bridge itself, not a copy of it.
    EXPECT_EQ(&AndroidPluginManager::GetApplicationActivity(), &bridge);
}

} // namespace
