#include "engine/platform/NativeBridge.h"

#include "engine/platform/DesktopNativePlugin.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using engine::Settings;
using engine::Time;
using engine::platform::DesktopNativePlugin;
using engine::platform::NativeBridge;
using engine::platform::StartedApp;

namespace {

// One delivered call, compared as a whole, so a test checks the method, the argument and the frame
// in one step.
struct Arrival {
    std::string method;
    std::string argument;
    std::int64_t frame;

    bool operator==(const Arrival&) const = default;
};

// A receiver like the root handler: records which method got what, in which frame.
class NativeBridgeTest : public support::PlatformFixture {
protected:
    // The name is captured by value because the returned function is called long after this one
    // has returned. It also holds the fixture's pointer, so it must not be called once the test is
    // over.
    NativeBridge::Method Recorder(std::string method) {
        return [this, method](const std::string& argument) {
            arrivals.push_back({method, argument, Time::frameCount()});
        };
    }

    // Dropping the returned token does not remove the receiver: several tests ignore it and still
    // get their messages. Only ClearReceiver uses it.
    NativeBridge::ReceiverToken SetRootReceiver() {
        NativeBridge::Methods methods;
        // Methods are looked up by their text, so the spelling here has to match the senders
        // letter for letter, "OnSingIn" included.
        for (const char* name : {"OnRequestExternalStoragePermissionSucceeded",
                                 "OnRequestGooglePlayerAccountFromNativeSucceeded",
                                 "OnSingInWithWebSucceeded", "OnTrainingCourseStartButtonClicked"})
            methods[name] = Recorder(name);
        // Sends from inside a delivery, to show in which frame such a message arrives.
        methods["Chain"] = [this](const std::string& argument) {
            arrivals.push_back({"Chain", argument, Time::frameCount()});
            NativeBridge::SendToReceiver("OnSingInWithWebSucceeded", "from chain");
        };
        methods["Throw"] = [](const std::string&) { throw std::runtime_error("broken handler"); };
        auto token = NativeBridge::SetReceiver("RootHandler", std::move(methods));
        // One scheme is the beginning of the other, so routing must compare the whole scheme and
        // not just a prefix.
        NativeBridge::RouteDeepLinks("pellora", "OnSingInWithWebSucceeded");
        NativeBridge::RouteDeepLinks("pelloratraining", "OnTrainingCourseStartButtonClicked");
        return token;
    }

    std::vector<Arrival> arrivals;
};

} // namespace

TEST_F(NativeBridgeTest, RepliesArriveByNameInTheNextFrame) {
    SetRootReceiver();
    RunFrames(2);
    // Taken after two frames, so the expected frames below are relative to the sending and not to
    // the start.
    auto sentIn = Time::frameCount();
    NativeBridge::plugin().RequestExternalStoragePermission();
    NativeBridge::SendToReceiver("Chain", "x");
    // Neither the plugin's reply nor the direct message may run inside the call that sent it.
    EXPECT_TRUE(arrivals.empty());

    RunFrames(2);
    // A message sent while delivering waits for the frame after.
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{"OnRequestExternalStoragePermissionSucceeded", "", sentIn + 1},
                                              {"Chain", "x", sentIn + 1},
                                              {"OnSingInWithWebSucceeded", "from chain", sentIn + 2}}));
}

TEST_F(NativeBridgeTest, AnUnknownOrFailingMethodIsLoggedAndDeliveryGoesOn) {
    SetRootReceiver();
    support::LogCapture log;
    // The unknown method and the throwing one are queued ahead of the good one, so its arrival
    // proves that neither failure stopped the queue.
    NativeBridge::SendToReceiver("NoSuchMethod", "x");
    NativeBridge::SendToReceiver("Throw");
    NativeBridge::SendToReceiver("OnSingInWithWebSucceeded", "after");
    RunFrames(1);

    EXPECT_TRUE(log.HasError("receiver \"RootHandler\" has no method \"NoSuchMethod\""));
    EXPECT_TRUE(log.HasError("broken handler"));
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{"OnSingInWithWebSucceeded", "after", 1}}));
}

TEST_F(NativeBridgeTest, ADeepLinkGivenBeforeTheReceiverExistsReachesIt) {
    // As the --deeplink option does: the link comes before any scene is up.
    const std::string link = "pellora://?data={%22data%22:{%22account%22:%22a1%22}}";
    NativeBridge::DeliverDeepLink(link);
    // With no receiver set, the link has to wait through these frames instead of being dropped.
    RunFrames(3);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(NativeBridge::lastDeepLink(), link);

    SetRootReceiver();
    RunFrames(1);
    // Three frames passed without a receiver, so the link arrives in the fourth, and only once.
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{"OnSingInWithWebSucceeded", link, 4}}));
}

TEST_F(NativeBridgeTest, DeepLinksGoToTheMethodOfTheirScheme) {
    SetRootReceiver();
    struct Case {
        const char* url;
        const char* method;
    };
    // The second row shows that the case of the scheme is ignored when the method is chosen,
    // although the link itself is handed on unchanged, capitals included.
    const Case cases[] = {
        {"pellora://?data={}", "OnSingInWithWebSucceeded"},
        {"PELLORA://?data={}", "OnSingInWithWebSucceeded"},
        {"pelloratraining://?data={\"count\":1}", "OnTrainingCourseStartButtonClicked"},
    };
    for (const auto& c : cases)
        NativeBridge::DeliverDeepLink(c.url);
    support::LogCapture log;
    NativeBridge::DeliverDeepLink("otherapp://?data={}");
    RunFrames(1);

    // Stops here on a wrong count, because the loop uses the index of an arrival to pick its case.
    // This also requires delivery in the order of sending, and nothing for the unrouted scheme.
    ASSERT_EQ(arrivals.size(), std::size(cases));
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        EXPECT_EQ(arrivals[i].method, cases[i].method) << cases[i].url;
        EXPECT_EQ(arrivals[i].argument, cases[i].url);
    }
    EXPECT_TRUE(log.HasError("scheme \"otherapp\""));
}

TEST_F(NativeBridgeTest, AnOldReceiverCannotClearItsSuccessor) {
    // Both receivers use the same name, so it must be the token, not the name, that tells them
    // apart. Clearing with the old token then leaves the new receiver in place.
    auto old = NativeBridge::SetReceiver("RootHandler", {});
    SetRootReceiver();
    NativeBridge::ClearReceiver(old);
    NativeBridge::SendToReceiver("OnSingInWithWebSucceeded", "still here");
    RunFrames(1);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(NativeBridgeTest, TheDesktopStandInAnswersFromSettings) {
    SetRootReceiver();
    // The plugin looks these up when it is asked, so a test can change the answers at any time
    // through Settings.
    Settings::Set("companion.installedApps", engine::json::Json::array({"com.korvantis.walk"}));
    Settings::Set("companion.accountName", "grandma@example.org");
    Settings::Set("storage.externalFolder", (scratch() / "sdcard").string());
    auto& plugin = NativeBridge::plugin();

    EXPECT_TRUE(plugin.CheckAppIsExist("com.korvantis.walk"));
    EXPECT_FALSE(plugin.CheckAppIsExist("com.korvantis.other"));
    EXPECT_EQ(plugin.GetPrimaryExternalStorageTopPath(), (scratch() / "sdcard").string());

    // The account does not come back as a return value. It arrives as a message to the receiver,
    // one frame later.
    plugin.RequestGooglePlayerAccount();
    RunFrames(1);
    EXPECT_EQ(arrivals, (std::vector<Arrival>{
                            {"OnRequestGooglePlayerAccountFromNativeSucceeded", "grandma@example.org", 1}}));

    Settings::Set("companion.accountName", "");
    plugin.RequestGooglePlayerAccount();
    RunFrames(2);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(NativeBridgeTest, PagesAndAppStartsAreRecordedAndNothingElseIsOpened) {
    support::LogCapture log;
    auto& plugin = NativeBridge::plugin();
    // bridge.openPages has not been set yet, so this page is only recorded.
    plugin.OpenWebViewWith("https://member.example.org/login?t=1");
    Settings::Set("bridge.openPages", true);
    // Opening is on now, so the address is deliberately not a web page: it is still recorded, but
    // refused with a warning, and the test starts no browser.
    plugin.OpenWebViewWith("file:///etc/passwd");
    plugin.OpenExtraAppWithJsonParameters("com.korvantis.walk", R"({"account":"a1"})");

    const auto& desktop = NativeBridge::desktopPlugin();
    EXPECT_EQ(desktop.openedPages(),
              (std::vector<std::string>{"https://member.example.org/login?t=1", "file:///etc/passwd"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "only http and https pages are opened"));
    EXPECT_EQ(desktop.startedApps(),
              (std::vector<StartedApp>{{"com.korvantis.walk", R"({"account":"a1"})"}}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, R"(start app com.korvantis.walk with {"account":"a1"})"));
}

TEST_F(NativeBridgeTest, AToastShowsForAFewSecondsAndExitEndsTheLoop) {
    support::LogCapture log;
    NativeBridge::plugin().DisplayToast("Saved");
    ASSERT_TRUE(NativeBridge::currentToast());
    EXPECT_EQ(NativeBridge::currentToast()->text, "Saved");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Toast: Saved"));
    // Half a second before the end the toast must still be there; the next second takes the clock
    // to half a second after it.
    RunSeconds(NativeBridge::kToastSeconds - 0.5);
    EXPECT_TRUE(NativeBridge::currentToast());
    RunSeconds(1);
    EXPECT_FALSE(NativeBridge::currentToast());

    // This only asks the loop to end, so the test goes on and can read the request.
    NativeBridge::plugin().ExitApplication();
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(NativeBridgeTest, TheRecordingFakeStandsInWhileItLives) {
    SetRootReceiver();
    {
        // Creating the fake makes it the current plugin and destroying it brings the desktop one
        // back, so the block marks how long it is in force.
        support::RecordingBridge bridge;
        bridge.installedApps = {"com.korvantis.walk"};
        bridge.accountName = "a1";
        // Fetched after the fake exists, as the reference names whichever plugin is current at
        // this moment. It must not be used beyond the block.
        auto& plugin = NativeBridge::plugin();
        EXPECT_TRUE(plugin.CheckAppIsExist("com.korvantis.walk"));
        plugin.RequestGooglePlayerAccount();
        plugin.OpenWebViewWith("https://x.example/");
        plugin.ExitApplication();
        // Calls are kept in order with their arguments, the query for an installed app included.
        EXPECT_EQ(bridge.calls(),
                  (std::vector<support::RecordingBridge::Call>{{"CheckAppIsExist", {"com.korvantis.walk"}},
                                                               {"RequestGooglePlayerAccount", {}},
                                                               {"OpenWebViewWith", {"https://x.example/"}},
                                                               {"ExitApplication", {}}}));
        // The exit was recorded and not carried out, so the test's engine keeps running for the
        // frame below.
        EXPECT_FALSE(engine().quitRequested());
        // The fake answers the account request through the same queue as the desktop plugin, so
        // its reply needs a frame too.
        RunFrames(1);
        EXPECT_EQ(arrivals,
                  (std::vector<Arrival>{{"OnRequestGooglePlayerAccountFromNativeSucceeded", "a1", 1}}));
    }
    EXPECT_EQ(&NativeBridge::plugin(), &NativeBridge::desktopPlugin());
    // The page opened inside the block went to the fake alone and left no trace in the desktop
    // plugin.
    EXPECT_TRUE(NativeBridge::desktopPlugin().openedPages().empty());
}
