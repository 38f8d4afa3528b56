/*
 * Runs one scripted offline session from the welcome screen through a sign-in by link, then
 * inspects what the app left behind: preferences, log and two screenshots. The player list is put
 * in place before the start because no server can supply it, and the files are read after the
 * process has ended, when its writes are done.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/storage/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The user's road through the welcome screen: it waits, the sign-in button opens the web page, whose
// answer comes back as the sign-in link; the account is kept without its password and logged in (offline,
// from the player list an earlier sign-in kept).
TEST(StartupFlow, WelcomeThenSignInByLinkKeepsTheAccountWithoutPassword) {
    support::ScratchFolder data;
    // The file name is derived from the same account the link carries further down; with another
    // account the app would not find this list. A list without players is enough here.
    engine::AtomicFile::WriteTextWithBom(
        data / "OFFLINE_PLAYER_LIST" /
            (Common::NetworkSourceRequesterScriptableObject::PlayerListCacheNameOf("QUNDT1VOVA==") + ".json"),
        R"({"data":[]})");
    const auto welcomeShot = data / "welcome.png";
    const auto signedInShot = data / "signed-in.png";
    const std::string script =
        "frames 5\n"
        "load Welcome additive\n"
        "wait-object Welcome:/Canvas/Background/Button_SignIn\n"
        "frames 2\n"
        "expect-active Welcome:/Canvas/Background/Button_Skip\n"
        "screenshot " +
        welcomeShot.string() +
        "\n"
        "tap Welcome:/Canvas/Background/Button_SignIn\n"
        "frames 2\n"
        "deeplink pellora://?data={%22data%22:{%22account%22:%22QUNDT1VOVA==%22,%22name%22:%22g%22,"
        "%22password%22:%22PW-e2e-secret%22,%22community_id%22:%2212%22}}\n"
        "wait 2\n"
        "screenshot " +
        signedInShot.string() +
        "\n"
        "quit\n";
    auto result = support::PelloraProcess::RunScript(script, data.Path(), {"--offline"});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const auto prefs = engine::AtomicFile::ReadText(data / "prefs.json").value_or("");
    EXPECT_THAT(prefs, HasSubstr("QUNDT1VOVA=="));
    // The account stays in the form it had in the link, and the login status of 1 marks it as
    // signed in.
    EXPECT_THAT(prefs, HasSubstr(R"("KEY_LOGIN_STATUS":{"type":"int","value":1})"));
    // The password entered the app through the link alone, so finding it here or in the log would
    // mean that the app wrote it out.
    EXPECT_THAT(prefs, Not(HasSubstr("PW-e2e-secret")));
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    EXPECT_THAT(log, HasSubstr("Sign In to server"));
    EXPECT_THAT(log, HasSubstr("OnSingInWithWebSucceeded completed!"));
    EXPECT_THAT(log, Not(HasSubstr("PW-e2e-secret")));
    // file_size throws if a screenshot is missing. The limit shows just that an image was written,
    // not what it depicts.
    EXPECT_GT(std::filesystem::file_size(welcomeShot), 1000u);
    EXPECT_GT(std::filesystem::file_size(signedInShot), 1000u);
}

} // namespace
