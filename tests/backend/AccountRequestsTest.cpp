/*
 * Drives the account requests against a scripted backend: fetching the player list, editing a
 * player, signing out and the ways of signing in. A test scripts the replies by path, runs a
 * request to its end, then reads what it left in the configuration, the stored preferences, the
 * player list cache file and the loaded scenes. Callbacks that would leave the app are replaced by
 * recorders, so their calls can be counted. The cache file links the online and offline halves: a
 * fetched list is kept there and read back when the backend gives none.
 */
#include "support/BackendFixture.h"
#include "support/LogCapture.h"

#include "core/AccountInfoJsonObject.h"
#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/platform/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/storage/Utf8Bom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using support::FakeReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

using Keys = SystemUtility::PlayerPrefsKeys;

class AccountRequests : public support::BackendFixture {
protected:
    // The base set-up runs first, then the recorders are attached. Assigning openURI and
    // resetOpenCourseStatusOfSharedFile replaces what was there, so a test that assigns its own
    // callback also stops the counting here.
    void SetUp() override {
        BackendFixture::SetUp();
        configure_.OnPlayersUpdated.Add([this] { ++playersUpdated; });
        configure_.OnSimulateSignInWithWebInvoked.Add(
            [this](const std::string& text) { signIns.push_back(text); });
        requester_.openURI = [this](const std::string& url) { opened.push_back(url); };
        requester_.resetOpenCourseStatusOfSharedFile = [this] { ++sharedFileResets; };
    }

    // The test account setting outlives a fixture object, so it is dropped here; otherwise the
    // test that expects no test account could depend on run order.
    void TearDown() override {
        engine::Settings::Reset();
        BackendFixture::TearDown();
    }

    // Tells that the app went back to its start. The size is compared first, so front() is not
    // reached on an empty list.
    [[nodiscard]] static bool RootIsTheOnlyScene() {
        const auto scenes = engine::SceneManager::loadedScenes();
        return scenes.size() == 1 && scenes.front()->name() == "Root";
    }

    // GoogleTest builds a new fixture for each test, so these start at zero per test; a test that
    // loops over cases has to zero them itself.
    int playersUpdated = 0;
    int sharedFileResets = 0;
    std::vector<std::string> signIns;
    std::vector<std::string> opened;
};

TEST_F(AccountRequests, AFailedPlayerListSignsInFromTheKeptListOrGoesOnAsAGuestAndErasesNothing) {
    using namespace std::chrono_literals;
    const std::string cached = R"({"data":[{"member_id":"7"}]})";
    // `kept` says whether a cache file exists before the request. The replies cover a failing
    // status, an answer that comes too late and a body that is not JSON; with a kept list the
    // three must end alike.
    const struct {
        const char* name;
        FakeReply reply;
        bool kept;
    } cases[] = {
        {"status 500, kept list", FakeReply::Status(500), true},
        {"time-out, kept list", FakeReply::Delay(1500ms), true},
        {"maintenance page, kept list", FakeReply::Raw("<html>Maintenance</html>"), true},
        // Last: it restarts the app from "Root".
        {"status 500, nothing kept", FakeReply::Status(500), false},
    };
    // A preference of player 1024 serves as the probe for erasing: it is set to 30 before each
    // request and must still read 30 afterwards.
    const auto goal = Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "1024");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds its starting state, because the one before may have left a cache
        // file, players, counts or the error flag behind.
        std::filesystem::remove(PlayerListCacheFile());
        if (c.kept) WriteWithBom(PlayerListCacheFile(), cached);
        engine::StoredPreferences::SetInt(goal, 30);
        configure_.IsDataRequestErrorHappened = false;
        configure_.Players.clear();
        playersUpdated = sharedFileResets = 0;
        backend_.Script(PathOf("GetGroupUsersDataWithAccount"), c.reply);
        support::LogCapture log;

        ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));

        // The stored account survives in both branches, which is what lets the next start sign in
        // again.
        EXPECT_TRUE(engine::StoredPreferences::HasKey(Keys::KEY_ACCOUNT_INFO));
        EXPECT_EQ(engine::StoredPreferences::GetInt(goal, 0), 30);
        if (c.kept) {
            EXPECT_FALSE(configure_.IsDataRequestErrorHappened);
            ASSERT_EQ(configure_.Players.size(), 1u);
            EXPECT_EQ(configure_.Players.front().member_id, "7");
            EXPECT_EQ(playersUpdated, 1);
            // Comparing bytes, mark included, shows that the failed reply was not written over the
            // kept list.
            EXPECT_EQ(Bytes(PlayerListCacheFile()), engine::Utf8Bom::Prepend(cached));
        } else {
            // This run goes on as a guest from a fresh start-up; the next start signs in again.
            EXPECT_TRUE(configure_.IsDataRequestErrorHappened);
            EXPECT_EQ(configure_.LoginMode, SystemUtility::LoginMode::Anonymous);
            EXPECT_FALSE(configure_.CurrentPlayer());
            EXPECT_TRUE(RootIsTheOnlyScene());
            EXPECT_EQ(playersUpdated, 0);
            EXPECT_EQ(sharedFileResets, 1);
            EXPECT_FALSE(std::filesystem::exists(PlayerListCacheFile()));
            EXPECT_TRUE(log.HasError("callName: POST_GetUsersDataWithAccount, error: "));
        }
    }
}

// A reply without "data" counts as an answer, not a failure: it replaces the player held before
// with an empty list, notifies once, and is kept in the cache file as received.
TEST_F(AccountRequests, AReplyWithoutDataGivesAnEmptyListAndStillAnnouncesIt) {
    configure_.Players = {MakePlayer("1")};
    backend_.Script(PathOf("GetGroupUsersDataWithAccount"), FakeReply::Json(R"({"code":"200"})"));

    ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));

    EXPECT_THAT(configure_.Players, IsEmpty());
    EXPECT_EQ(playersUpdated, 1);
    EXPECT_EQ(Bytes(PlayerListCacheFile()), engine::Utf8Bom::Prepend(R"({"code":"200"})"));
}

TEST_F(AccountRequests, LogsCarryNoPasswordAccountMemberCodeOrPlayerReply) {
    AccountInfo account;
    account.account = HeldAccount();
    account.password = "s3cret-pass";
    configure_.SetAccountInfo(account);
    const std::string reply = R"({"data":[{"member_id":"9","member_code":"reply-only-code"}]})";
    backend_.Script(PathOf("GetGroupUsersDataWithAccount"), FakeReply::Json(reply));
    backend_.Script(PathOf("EditMember"), FakeReply::Json(R"({"echo":"edit-reply-text"})"));
    std::vector<std::string> lines;
    // The sink takes lines of every level, and is added after the account and replies are prepared
    // so that it covers the requests themselves. It holds a reference to `lines`, so it must be
    // removed before that vector goes away.
    const auto sink =
        engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

    // The successful edit fetches the player list by itself, so this one call passes both scripted
    // replies through the code that logs.
    ASSERT_TRUE(Run(requester_.POST_EditUpdatePlayerData(MakePlayer("1024"))));
    SetOnline(false);
    ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));
    engine::Log::RemoveSink(sink);

    // One request in total: the edit's own fetch made it, and the later offline call sent none.
    // Without this check, the search below could succeed simply because the list reply never
    // arrived.
    ASSERT_EQ(backend_.RequestsTo(PathOf("GetGroupUsersDataWithAccount")).size(), 1u);
    for (const std::string& secret :
         {std::string("s3cret-pass"), std::string(kAccount), HeldMemberCode(), std::string(kMemberCode),
          std::string("reply-only-code"), std::string("edit-reply-text")})
        for (const auto& line : lines)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// Only the edit is requested here, so the player with id 5 can come only from the list fetched
// after it.
TEST_F(AccountRequests, AnEditThatSucceedsFetchesThePlayerListAgain) {
    backend_.Script(PathOf("EditMember"), FakeReply::Json("{}"));
    backend_.Script(PathOf("GetGroupUsersDataWithAccount"),
                    FakeReply::Json(R"({"data":[{"member_id":"5"}]})"));

    ASSERT_TRUE(Run(requester_.POST_EditInsertPlayerData(MakePlayer("5"))));

    EXPECT_EQ(playersUpdated, 1);
    ASSERT_EQ(configure_.Players.size(), 1u);
    EXPECT_EQ(configure_.Players.front().member_id, "5");
}

// One row of the sign-out table. `prefsLeft` is the expected survival of the login status, and
// `resets` counts calls to the recorder from SetUp; a throwing reset replaces that recorder, so
// its row expects 0 although a reset was asked for.
struct SignOutCase {
    std::string name;
    bool accountStored;
    bool isResetOpenCourse;
    bool resetThrows;
    bool prefsLeft;
    int resets;
};

class SignOutCases : public AccountRequests, public ::testing::WithParamInterface<SignOutCase> {};

// The login status stands for the preferences as a whole. With a stored account it is erased even
// when the reset throws, and the run still completes; without an account it stays. Root is
// reloaded in each row.
TEST_P(SignOutCases, ErasesPreferencesOnlyWithAStoredAccountAndAlwaysReloadsRoot) {
    const auto& c = GetParam();
    if (!c.accountStored) engine::StoredPreferences::DeleteKey(Keys::KEY_ACCOUNT_INFO);
    engine::StoredPreferences::SetInt(Keys::KEY_LOGIN_STATUS, 1);
    if (c.resetThrows)
        requester_.resetOpenCourseStatusOfSharedFile = [] { throw std::runtime_error("no such file"); };

    ASSERT_TRUE(Run(requester_.SignOut(c.isResetOpenCourse)));

    EXPECT_EQ(engine::StoredPreferences::HasKey(Keys::KEY_LOGIN_STATUS), c.prefsLeft);
    EXPECT_EQ(sharedFileResets, c.resets);
    EXPECT_TRUE(RootIsTheOnlyScene());
}

// The row names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, SignOutCases,
                         ::testing::Values(SignOutCase{"StoredAccountWithReset", true, true, false, false, 1},
                                           SignOutCase{"StoredAccountWithoutReset", true, false, false, false,
                                                       0},
                                           SignOutCase{"NoAccountWithoutReset", false, false, false, true, 0},
                                           SignOutCase{"ResetFails", true, true, true, false, 0}),
                         [](const auto& info) { return info.param.name; });

// The reminder's id is known to sign-out through a preference that sign-out also erases. Erasing
// first would lose the id and leave the reminder scheduled, so the test checks that both are gone.
TEST_F(AccountRequests, SignOutCancelsTheStoredRemindersBeforeErasingTheirIds) {
    using engine::notify::NotificationCenter;
    NotificationCenter::Open(data_ / "notifications.json");
    NotificationCenter::RegisterNotificationChannel(
        {std::string(SystemUtility::KEY_IN_USED_NOTIFICATION), "Reminder"});
    engine::notify::Notification reminder;
    reminder.title = "Pellora";
    reminder.text = "7 days";
    reminder.repeatInterval = std::chrono::hours(24 * 7);
    int id = NotificationCenter::SendNotification(reminder, SystemUtility::KEY_IN_USED_NOTIFICATION);
    engine::StoredPreferences::SetInt(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID, id);

    ASSERT_TRUE(Run(requester_.SignOut(false)));

    EXPECT_THAT(NotificationCenter::ScheduledNotifications(), IsEmpty());
    EXPECT_FALSE(engine::StoredPreferences::HasKey(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID));
    NotificationCenter::Close();
}

// With no record given, the configured account is wrapped under "data" and raised as if the web
// page had answered. The comparison is on exact text, so field order and the quotes around "42"
// matter too.
TEST_F(AccountRequests, SimulatedSignInWithoutARecordSendsTheTestAccount) {
    engine::Settings::Set(
        "backend.testAccount",
        R"({"account":"QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUE=","name":"QkJCQkJCQkJCQkJCQkJCQkJCQkI=",)"
        R"("password":"Q0NDQ0NDQ0NDQ0NDQ0NDQ0NDQ0M=","community_id":"42"})");

    requester_.Simulate_SignInWithWeb(std::nullopt);

    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns.front(), R"({"data":{"account":"QUFBQUFBQUFBQUFBQUFBQUFBQUFBQUE=","name":)"
                               R"("QkJCQkJCQkJCQkJCQkJCQkJCQkI=","password":"Q0NDQ0NDQ0NDQ0NDQ0NDQ0NDQ0M=",)"
                               R"("community_id":"42"}})");
    EXPECT_THAT(opened, IsEmpty());
}

// With neither source available the sign-in falls back to the web page: no text is raised, one
// address is opened and an info line mentions the test account.
TEST_F(AccountRequests, SimulatedSignInWithoutRecordOrTestAccountOpensTheSignInPage) {
    support::LogCapture log;

    requester_.Simulate_SignInWithWeb(std::nullopt);

    EXPECT_THAT(signIns, IsEmpty());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "測試帳號"));
}

// Unset fields must appear as null rather than be left out, so the receiver finds the same four
// keys whatever the record holds.
TEST_F(AccountRequests, SimulatedSignInWithOnlyAnAccountWritesTheOtherFieldsAsNull) {
    AccountInfo account;
    account.account = "companion-account";

    requester_.Simulate_SignInWithWeb(account);

    EXPECT_THAT(signIns, ElementsAre(R"({"data":{"account":"companion-account","name":null,"password":null,)"
                                     R"("community_id":null}})"));
}

// Expects exactly one event carrying an empty text, which differs from no event: the empty text
// itself is the guest's signal.
TEST_F(AccountRequests, GuestSignInRaisesTheEmptyText) {
    requester_.Simulate_SignInWithGuest();

    EXPECT_THAT(signIns, ElementsAre(""));
}

TEST_F(AccountRequests, TheWebSignInPageCarriesTheTimeAndTheLanguageTag) {
    requester_.SignInWithWeb();

    ASSERT_EQ(opened.size(), 1u);
    // The whole address must match. The seconds are left open because time may pass between set-up
    // and the call, while date, hour and minute are fixed.
    EXPECT_THAT(opened.front(),
                MatchesRegex(backend_.UrlOf(PathOf("GroupLoginWithWebView")) +
                             "/2026-03-15_10:00:[0-9][0-9]/" + SystemUtility::GetLanguageTag()));
}

} // namespace

namespace {

// The names are chosen to collide or break as file names: ".." and "/" cannot name a file, and
// "a/b" would become "a_b" if its slash were simply replaced by an underscore. Each reply carries
// the account's name as member id, so a list read from another account's file shows at once.
TEST_F(AccountRequests, AccountsWhoseNamesNeedCleaningKeepTheirPlayerListsApart) {
    const auto signIn = [&](const std::string& name) {
        AccountInfo account;
        account.account = SystemUtility::QuelmarEncode(name);
        configure_.SetAccountInfo(account);
    };
    const std::vector<std::string> names{"..", "/", "a/b", "a_b"};
    SetOnline(true);
    for (const auto& name : names) {
        signIn(name);
        backend_.Script(PathOf("GetGroupUsersDataWithAccount"),
                        FakeReply::Json(R"({"data":[{"member_id":")" + name + R"("}]})"));
        ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));
    }
    // Reading starts after all four lists are written, so an account that overwrote an earlier
    // one's file is caught.
    SetOnline(false);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        signIn(name);
        // Without this, players left from the previous name could hide a list that was not loaded.
        configure_.Players.clear();
        ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));
        ASSERT_EQ(configure_.Players.size(), 1u);
        EXPECT_EQ(configure_.Players.front().member_id, name);
    }
    // A name that needs no cleaning keeps the file it always had.
    EXPECT_EQ(Common::NetworkSourceRequesterScriptableObject::PlayerListCacheNameOf(
                  SystemUtility::QuelmarEncode("a_b")),
              "a_b");
}

} // namespace
