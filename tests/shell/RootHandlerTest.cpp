/*
 * Checks how RootHandler turns links and native callbacks into a sign-in, guest mode or a training
 * session. The payload tests call its static parsers directly, without a scene, after putting the
 * URL scheme into the global settings. The fixture tests start the app, send links and messages
 * through NativeBridge and watch scenes, log and player configuration over the next frames.
 * Through the sign-in tests runs one more rule: the password inside the payload must not turn up
 * in the log or in the stored preferences.
 */
#include "screens/shell/RootHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "screens/training/CoachHandler.h"
#include "services/backend/NetworkProcessingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/NativeBridge.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"

#include "support/LogCapture.h"
#include "support/StartupFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::platform::NativeBridge;
using support::LogCapture;
using ::testing::HasSubstr;
using ::testing::Not;

// A conspicuous text that nothing else would write, so finding it in a log line or in the
// preferences can only mean that the payload leaked there.
constexpr const char* kPassword = "S3CRET-PASSWORD";
const std::string kAccountJson =
    std::string(R"({"data":{"account":"QUNDT1VOVA==","name":"group","password":")") + kPassword +
    R"(","community_id":"12"}})";

// Escapes quotes only: {"a":1} becomes {%22a%22:1}, while braces, colons and commas stay as they
// are.
std::string Encoded(std::string text) {
    std::string out;
    for (char c : text)
        out += c == '"' ? std::string("%22") : std::string(1, c);
    return out;
}

// No account in the result stands for guest mode, so unusable input of any kind must end there
// instead of failing.
TEST(RootHandlerPayload, SignInPayloadGivesTheAccountOrGuestMode) {
    engine::Settings::Set("app.urlScheme", "pellora");
    struct Case {
        const char* what;
        std::string payload;
        std::optional<std::string> account;
    };
    const std::vector<Case> cases{
        {"plain JSON", kAccountJson, "QUNDT1VOVA=="},
        {"quotes as %22 behind the scheme", "pellora://?data=" + Encoded(kAccountJson), "QUNDT1VOVA=="},
        {"scheme and the word training keep the prefix", "pellora.training://?data=" + kAccountJson,
         std::nullopt},
        {"empty", "", std::nullopt},
        {"not JSON", "hello", std::nullopt},
        {"braces around nonsense", "{not json at all}", std::nullopt},
        {"no data", R"({"other":1})", std::nullopt},
        {"data without an account", R"({"data":{"account":"","name":"x"}})", std::nullopt},
        {"wrong type", R"({"data":{"account":[5]}})", std::nullopt},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto account = RootHandler::ParseSignInPayload(c.payload);
        // The account text is itself optional, so a payload that gives no result and a result
        // without an account both compare as nullopt.
        EXPECT_EQ(account ? account->account : std::nullopt, c.account) << c.what;
        // Error lines may describe a bad payload but must not quote the password from it.
        for (const auto& line : log.errors())
            EXPECT_THAT(line, Not(HasSubstr(kPassword))) << c.what;
    }
    // Settings are global, so the scheme is taken back before other tests run.
    engine::Settings::Reset();
}

TEST(RootHandlerPayload, TrainingPayloadGivesTheCourseOrNothing) {
    engine::Settings::Set("app.urlScheme", "pellora");
    const std::string course =
        R"({"count":"2","account":"a","memberCode":"m","data":[{"trainingType":"bm03","trainingTime":"5",)"
        R"("difficulty":"2","isFinished":"0","isAI":true},{"trainingType":"bm05","trainingTime":"1",)"
        R"("difficulty":"1","isFinished":"1","isAI":true}]})";
    // `items` is the number of courses that survive parsing. A null `error` demands that nothing
    // is logged as an error, which separates a link that merely carries no data from one whose
    // data is broken.
    struct Case {
        const char* what;
        std::string payload;
        std::size_t items;
        const char* error;
    };
    // Quotes sent as %22 are an error here, although the sign-in parser accepts them. A null entry
    // costs only itself: one of two items remains, and the log still mentions the empty one.
    const std::vector<Case> cases{
        {"behind the training scheme", "pellora.training://?data=" + course, 2, nullptr},
        {"bare", course, 2, nullptr},
        {"empty", "", 0, nullptr},
        {"only the prefix", "pellora.training://?data=", 0, nullptr},
        {"not JSON", "pellora.training://?data=oops", 0, "訓練課程資料無法解析"},
        {"quotes left encoded", "pellora.training://?data=" + Encoded(course), 0, "訓練課程資料無法解析"},
        {"null items are dropped", R"({"data":[null,{"trainingType":"bm01"}]})", 1, "空的課程項目"},
        {"no items", R"({"count":"0","data":[]})", 0, "沒有課程項目"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto list = RootHandler::ParseTrainingPayload(c.payload);
        // A missing list counts as zero items, so the table needs no separate column for it.
        EXPECT_EQ(list ? list->data.size() : 0u, c.items) << c.what;
        if (c.error)
            EXPECT_TRUE(log.HasError(c.error)) << c.what;
        else
            EXPECT_TRUE(log.errors().empty()) << c.what;
    }
    engine::Settings::Reset();
}

class RootHandlerTest : public support::StartupFixture {
protected:
    PlayerConfigureScriptableObject& configure() { return assets().PlayerConfigure(); }
    // Dereferences the search result directly, so a test must have started the app before calling
    // it.
    static RootHandler& Handler() { return *engine::SceneManager::FindObjectOfType<RootHandler>(); }
};

TEST_F(RootHandlerTest, StartUpAsksForStorageThenLoadsTheHomeScreenWithoutProgressBar) {
    LogCapture log;
    engine::SceneManager::LoadScene("Root", engine::LoadSceneMode::Additive);
    // A negative answer means that all 30 frames were watched, and it is during these that the
    // home screen loads.
    EXPECT_FALSE(SeenDuring("ProgressingScene", 30));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("MainMenu"));
    EXPECT_EQ(bridge.CallsTo("RequestExternalStoragePermission").size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "External storage permission succeeded"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Application started"));
}

TEST_F(RootHandlerTest, WithoutTheMusicPlayerStartUpStillLoadsTheHomeScreen) {
    // Gives the handler just its two data references and no music player, to show that start-up
    // does not depend on one.
    engine::SceneRegistry::Register("BareRoot", [this](engine::Scene& scene) {
        auto& handler = scene.CreateRoot("RootHandler").AddComponent<RootHandler>();
        handler.playerConfigure = &configure();
        handler.networkSourceRequester = &assets().NetworkSourceRequester();
    });
    engine::SceneManager::LoadScene("BareRoot", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(WaitLoaded("MainMenu"));
}

TEST_F(RootHandlerTest, PlugInCallbacksAreLoggedAndTheAccountIsKept) {
    StartApp();
    LogCapture log;
    // The messages are addressed by method name, as the native side sends them, so renaming a
    // receiver method breaks this test.
    NativeBridge::SendToReceiver("CallbackFromNativePlugin");
    NativeBridge::SendToReceiver("OnErrorFromNativePlugin", "camera failed");
    NativeBridge::SendToReceiver("OnRequestGooglePlayerAccountFromNativeSucceeded", "someone@example.com");
    RunFrames(2);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Initialize on Native Application Created View"));
    EXPECT_TRUE(log.HasError("camera failed"));
    EXPECT_EQ(Handler().GooglePlayAccount, "someone@example.com");
}

TEST_F(RootHandlerTest, SignInLinkStoresTheAccountWithoutPasswordAndLogsIn) {
    // Prepares a player list for the same account that the link carries; the two must match for
    // the log-in to find it.
    KeepPlayerList("QUNDT1VOVA==");
    StartApp();
    LogCapture log;
    NativeBridge::DeliverDeepLink("pellora://?data=" + Encoded(kAccountJson));
    EXPECT_TRUE(SeenDuring("NetworkProcessingScene", 20));
    ASSERT_TRUE(RunUntil([&] { return configure().IsLoginIn(); }, 5.0));
    // Waits for the scene to be gone: the processing screen has to close once the log-in is
    // through.
    EXPECT_TRUE(WaitLoaded("NetworkProcessingScene", false));

    EXPECT_EQ(configure().LoginMode, SystemUtility::LoginMode::Account);
    ASSERT_TRUE(configure().GetAccountInfo());
    EXPECT_EQ(configure().GetAccountInfo()->account, "QUNDT1VOVA==");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "OnSingInWithWebSucceeded completed!"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "送出帳號資訊"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, kPassword));
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, kPassword));
    // Reads the preferences file from disk, so the check covers what is really stored and not only
    // the values in memory.
    const auto prefs = engine::AtomicFile::ReadText(engine::StoredPreferences::DefaultPath()).value_or("");
    EXPECT_THAT(prefs, Not(HasSubstr(kPassword)));
}

TEST_F(RootHandlerTest, GuestSignInSetsOnlyTheModeAndMakesTheGuestCurrent) {
    StartApp();
    // Starts from the other mode, so the change to Anonymous is visible.
    configure().LoginMode = SystemUtility::LoginMode::Account;
    LogCapture log;
    assets().NetworkSourceRequester().Simulate_SignInWithGuest();
    RunFrames(10);
    EXPECT_EQ(configure().LoginMode, SystemUtility::LoginMode::Anonymous);
    EXPECT_FALSE(configure().IsLoginIn());
    EXPECT_FALSE(configure().GetAccountInfo());
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "送出帳號資訊"));
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_id,
              PlayerConfigureScriptableObject::GuestPlayer().member_id);
}

TEST_F(RootHandlerTest, TrainingLinkOpensTheCoachBehindTheProgressBarOnce) {
    StartApp();
    configure().SetCurrentPlayer(PlayerConfigureScriptableObject::GuestPlayer());
    const std::string link = R"(pellora.training://?data={"count":"1","data":[{"trainingType":"bm03",)"
                             R"("trainingTime":"1","difficulty":"1","isFinished":"0","isAI":true}]})";
    NativeBridge::DeliverDeepLink(link);
    EXPECT_TRUE(SeenDuring("ProgressingScene", 30));
    ASSERT_TRUE(WaitLoaded(Common::CoachHandler::kSceneName));
    EXPECT_NE(Common::CoachHandler::Instance(), nullptr);

    // Created after the first link, so the expected error can only come from the second one. That
    // link is refused while a coach is running, and the count of handlers stays at one.
    LogCapture log;
    NativeBridge::DeliverDeepLink(link);
    RunFrames(30);
    EXPECT_TRUE(log.HasError("教練課程進行中"));
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Common::CoachHandler>().size(), 1u);
}

TEST_F(RootHandlerTest, UnusableTrainingLinksLoadNothing) {
    StartApp();
    // The three links have an empty data part, JSON that breaks off, and no data part at all.
    for (const char* link :
         {"pellora.training://?data=", "pellora.training://?data={broken", "pellora.training://x"}) {
        NativeBridge::DeliverDeepLink(link);
        EXPECT_FALSE(SeenDuring(Common::CoachHandler::kSceneName, 20)) << link;
    }
}

TEST_F(RootHandlerTest, AccountRequestEndsOnlyAfterANonEmptyAnswer) {
    StartApp();
    auto& handler = Handler();
    // An address left from earlier must not count as the answer, so the request has to clear it
    // before it waits.
    handler.GooglePlayAccount = "old@example.com";
    auto run = handler.StartRoutine(handler.RequestAccountFromNative());
    // Checked before a frame has run: starting the routine already clears the address and sends
    // the request.
    EXPECT_TRUE(handler.GooglePlayAccount.empty());
    EXPECT_EQ(bridge.CallsTo("RequestGooglePlayerAccount").size(), 1u);
    RunFrames(60);
    EXPECT_TRUE(run.isRunning());
    // An empty answer leaves the routine waiting just as no answer does; only a real address ends
    // it, within a few frames.
    NativeBridge::SendToReceiver("OnRequestGooglePlayerAccountFromNativeSucceeded", "");
    RunFrames(5);
    EXPECT_TRUE(run.isRunning());
    NativeBridge::SendToReceiver("OnRequestGooglePlayerAccountFromNativeSucceeded", "new@example.com");
    RunFrames(3);
    EXPECT_FALSE(run.isRunning());
}

} // namespace
