/*
 * Drives the app inside the test process against a scripted backend and checks which player a
 * sign-in link leads to, what is kept and logged, and how failures still end in guest mode. SetUp
 * brings each test to the welcome screen. The sign-in tests then script the reply to
 * GetGroupUsersDataWithAccount before they send the link, because the link sets off that request.
 * RunUntilReal polls until the screens and the current player have reached the expected state.
 */
#include "core/SystemUtility.h"
#include "screens/training/CoachHandler.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/storage/StoredPreferences.h"

#include "support/AppOverBackendFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using support::FakeReply;

// The tests look for this text in the log, so it has to be one that nothing else would print.
constexpr const char* kPassword = "PW-secret-7";
constexpr const char* kPlainAccount = "group-e2e";
constexpr const char* kDialog = "SignInErrorTipScene";
// The scene's name, a colon, then the object's path in that scene; SceneManager::Find and the
// script commands take the same form.
constexpr const char* kSkip = "Welcome:/Canvas/Background/Button_Skip";

// The member id is "20" followed by areaMemberId, so "1" gives the "201" the tests expect. Member
// code, name and area are encoded, the other fields are plain text.
Player MakePlayer(const char* areaMemberId, const char* memberCode, const char* name) {
    Player player;
    player.account = kPlainAccount;
    player.member_id = std::string("20") + areaMemberId;
    player.area_member_id = areaMemberId;
    player.member_code = SystemUtility::QuelmarEncode(memberCode);
    player.name = SystemUtility::QuelmarEncode(name);
    player.area_name = SystemUtility::QuelmarEncode("大安社區");
    player.birthday = "1950-06-01";
    player.sex = "0";
    return player;
}

// The sign-in link as the web page sends it: the scheme, then the account JSON with its quotes encoded.
std::string SignInLink(const std::string& heldAccount) {
    // The account goes in as given, so callers pass it in the form the link holds, with no
    // character that JSON would need escaped.
    std::string json = R"({"data":{"account":")" + heldAccount + R"(","name":"Group","password":")" +
                       kPassword + R"(","community_id":"12"}})";
    std::string link = "pellora://?data=";
    for (char c : json)
        link += c == '"' ? std::string("%22") : std::string(1, c);
    return link;
}

std::string Field(const support::RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return "<none>";
}

class AccountSignIn : public support::AppOverBackendFixture {
protected:
    void SetUp() override {
        AppOverBackendFixture::SetUp();
        StartApp();
        // A link or tap needs the welcome screen to be there. A fatal failure in SetUp also keeps
        // GoogleTest from running the test body.
        ASSERT_TRUE(RunUntilReal([] { return SceneManager::Find(kSkip) != nullptr; }));
    }

    // Joins the players in the order given. An empty vector gives "data":[], which is a successful
    // reply without players and not a failure.
    void ScriptPlayers(std::vector<Player> players) {
        std::string list;
        for (const auto& player : players)
            list += (list.empty() ? "" : ",") + engine::json::ToJsonText(player);
        backend.Script(PathOf("GetGroupUsersDataWithAccount"),
                       FakeReply::Json(R"({"code":"200","data":[)" + list + "]}"));
    }

    // A current player alone is not enough: a test that went on at that point could still find the
    // welcome or list screen open.
    [[nodiscard]] bool IsChosen() const {
        return configure().CurrentPlayer() && !SceneManager::IsLoaded("Welcome") &&
               !SceneManager::IsLoaded("UserList");
    }

    // Falls back to the key, so a tip without a translation is expected as its key and not as an
    // empty text that would match anything.
    [[nodiscard]] static std::string Tip(const char* key) {
        return engine::Localization::GetOr("Tips", key, key);
    }

    // Names without their extension. The folder may not have been made yet, and directory_iterator
    // would throw on it, so that case gives an empty list.
    [[nodiscard]] std::vector<std::string> KeptPlayerLists() const {
        std::vector<std::string> names;
        const auto folder = std::filesystem::path(SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath());
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                names.push_back(entry.path().stem());
        return names;
    }
};

TEST_F(AccountSignIn, TheSignInLinkFetchesThePlayersChoosesOneAndClosesTheWelcomeScreen) {
    // Scripted in reverse, so that "201" becoming current proves the sorting; taking the first row
    // of the reply would give "202".
    ScriptPlayers({MakePlayer("2", "M2002", "王小明"), MakePlayer("1", "M2001", "林美華")});
    const auto held = SystemUtility::QuelmarEncode(kPlainAccount);
    ASSERT_EQ(Run("deeplink " + SignInLink(held)), "");
    ASSERT_TRUE(RunUntilReal([this] { return IsChosen(); }));

    // The list is in community order and, with the drawer closed, its first row became current.
    EXPECT_EQ(configure().CurrentPlayer()->member_id, "201");
    EXPECT_TRUE(configure().IsLoginIn());
    EXPECT_EQ(configure().LoginMode, SystemUtility::LoginMode::Account);
    // The name was sent encoded and must appear on the menu deciphered.
    EXPECT_EQ(Run("frames 5\nexpect-text MainMenu:/Canvas/Text_UserInformation 林美華"), "");
    const auto asked = backend.RequestsTo(PathOf("GetGroupUsersDataWithAccount"));
    // One link must lead to one request. Fatal on failure, because the next check reads the first
    // element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Field(asked[0], "account"), held);
    // The link carries the account encoded, and the reply the member codes, so finding the plain
    // forms in the log would mean that a deciphered value was written there.
    for (const std::string& secret :
         {std::string(kPassword), std::string(kPlainAccount), std::string("M2001"), std::string("M2002")})
        for (const auto level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
            EXPECT_FALSE(log.Has(level, secret)) << secret;
}

TEST_F(AccountSignIn,
       AnAccountThatCannotBeDecipheredIsAskedForAsReceivedAndItsEmptyListLeadsBackToTheWelcome) {
    ScriptPlayers({});
    // Not made with QuelmarEncode, unlike the account in the other sign-in tests. It must reach
    // the request unchanged.
    const std::string held = "bm90LWEtY2lwaGVy";
    ASSERT_EQ(Run("deeplink " + SignInLink(held)), "");
    ASSERT_TRUE(RunUntilReal(
        [] { return SceneManager::IsLoaded("UserList") && !SceneManager::IsLoaded("Welcome"); }));
    EXPECT_EQ(Field(backend.RequestsTo(PathOf("GetGroupUsersDataWithAccount")).at(0), "account"), held);
    // Even an empty list is kept, as one file whose name is derived from the account as received.
    EXPECT_EQ(KeptPlayerLists(),
              std::vector<std::string>{
                  Common::NetworkSourceRequesterScriptableObject::PlayerListCacheNameOf(held)});
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with this prefix.
    EXPECT_EQ(KeptPlayerLists().front().rfind("account-", 0), 0u);

    ASSERT_EQ(Run("frames 5\ntap UserList:/Canvas/Button_Back\nwait-object " + std::string(kSkip)), "");
    EXPECT_FALSE(configure().IsLoginIn()) << "a later start must not sign in with it by itself";
    // After going back, the skip must work as on a fresh start: the guest is chosen and the list
    // screen stays closed.
    ASSERT_EQ(Run("frames 5\ntap " + std::string(kSkip)), "");
    ASSERT_TRUE(RunUntilReal([this] { return IsChosen(); }));
    EXPECT_EQ(configure().CurrentPlayer()->member_id,
              PlayerConfigureScriptableObject::GuestPlayer().member_id);
    EXPECT_FALSE(SceneManager::IsLoaded("UserList"));
}

// One way for the sign-in to end without players. name becomes part of the test's name, so it may
// hold only letters, digits and underscores; message is a key of the Tips table. guestByItself
// tells whether closing the dialog is enough to become the guest or the skip must be tapped as
// well.
struct FailureCase {
    const char* name;
    FakeReply reply;
    bool offline;
    const char* message;
    bool guestByItself;
};

// Adds the parameter to AccountSignIn, so each case starts its own app and can use the same
// helpers.
class AccountSignInFailure : public AccountSignIn, public ::testing::WithParamInterface<FailureCase> {};

// No players: the user is told why, is not signed in, and reaches guest mode (by itself after a failed
// request, else with the welcome screen's skip).
TEST_P(AccountSignInFailure, TellsTheUserAndLeavesAWayIntoGuestMode) {
    const auto& c = GetParam();
    backend.Script(PathOf("GetGroupUsersDataWithAccount"), c.reply);
    // Set after the app has started and before the link, so it is the sign-in that meets the
    // missing network.
    if (c.offline) engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    ASSERT_EQ(Run("deeplink " + SignInLink(SystemUtility::QuelmarEncode(kPlainAccount))), "");
    ASSERT_TRUE(RunUntilReal(
        [] { return SceneManager::Find(std::string(kDialog) + ":/Canvas/Panel/Button_Confirm"); }));
    EXPECT_EQ(Run("frames 2\nexpect-text " + std::string(kDialog) + ":/Canvas/Panel/Text_Message " +
                  Tip(c.message)),
              "");
    EXPECT_FALSE(configure().IsLoginIn());
    ASSERT_EQ(Run("tap " + std::string(kDialog) + ":/Canvas/Panel/Button_Confirm\nframes 5"), "");
    // When the guest comes by itself no tap is made, so the wait below passes only if the app
    // chose the guest unaided.
    if (!c.guestByItself) {
        ASSERT_EQ(Run("expect-active " + std::string(kSkip) + "\ntap " + kSkip), "");
    }
    ASSERT_TRUE(RunUntilReal([this] { return IsChosen(); }));
    EXPECT_EQ(configure().CurrentPlayer()->member_id,
              PlayerConfigureScriptableObject::GuestPlayer().member_id);
    EXPECT_EQ(configure().LoginMode, SystemUtility::LoginMode::Anonymous);
    EXPECT_FALSE(configure().IsLoginIn());
    EXPECT_FALSE(SceneManager::IsLoaded("UserList"));
}

// Three kinds of failure with three messages: a reply that arrives but is not JSON, a request that
// fails with status 500, and no network with no player list kept from before. Only the failed
// request leads to the guest without the skip.
INSTANTIATE_TEST_SUITE_P(Cases, AccountSignInFailure,
                         ::testing::Values(FailureCase{"HtmlReply",
                                                       FakeReply::Raw("<html><body>Sign in</body></html>"),
                                                       false, "KEY_SIGN_IN_ERROR_REPLY", false},
                                           FailureCase{"ServerError", FakeReply::Status(500), false,
                                                       "KEY_SIGN_IN_ERROR_GUEST", true},
                                           FailureCase{"OfflineWithNothingKept", FakeReply::Json("{}"), true,
                                                       "KEY_SIGN_IN_ERROR_OFFLINE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountSignIn, ATrainingLinkBeforeAnyChoiceWaitsForTheGuestAndThenStarts) {
    ASSERT_EQ(Run(R"(deeplink pellora.training://?data={"count":"1","data":[{"trainingType":"bm03",)"
                  R"("trainingTime":"1","difficulty":"1","isFinished":"0","isAI":true}]})"
                  "\nframes 60"),
              "");
    // Sixty frames have passed with no player chosen, and the course must still be waiting.
    EXPECT_FALSE(SceneManager::IsLoaded(Common::CoachHandler::kSceneName));
    ASSERT_EQ(Run("tap " + std::string(kSkip)), "");
    ASSERT_TRUE(RunUntilReal([] { return Common::CoachHandler::Instance() != nullptr; }));
    ASSERT_TRUE(configure().CurrentPlayer());
    EXPECT_EQ(configure().CurrentPlayer()->member_id,
              PlayerConfigureScriptableObject::GuestPlayer().member_id);
    // Starting the course takes it out of the configuration, where it was held for a player. Left
    // there, it could be started again.
    EXPECT_FALSE(configure().HeldTrainingCourse);
}

} // namespace
