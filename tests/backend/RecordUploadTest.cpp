/*
 * Checks how stored session records are uploaded again: which are sent, in what order, and which
 * files are removed afterwards. Each test writes records into the player's training folder,
 * scripts replies for SetTrainingRecords, runs a round and then compares the tags the server
 * received with the files still on disk. A file may go only once the server has accepted its
 * record; a refused one stays for a later round. The last tests cover the processing overlay and
 * the round that runs in the background.
 */
#include "support/BackendFixture.h"
#include "support/LogCapture.h"

#include "core/ConfigManager.h"
#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using support::FakeReply;
using ::testing::ElementsAre;

namespace {

class RecordUpload : public support::BackendFixture {
protected:
    // Stores a session record under fileName, naming its session by tag.
    std::filesystem::path Store(const std::string& fileName, const std::string& tag) {
        GamePlayedDataJsonObject record;
        record.local_file_name = fileName;
        record.training_type = tag;
        record.training_time = 60.0f;
        const auto file = PlayerFile(SystemUtility::TRAINING_JSONFilePath(), fileName);
        WriteWithBom(file, engine::json::ToJsonText(record));
        return file;
    }

    // Reads the training_type field of the requests received so far, in order of arrival. The list
    // grows over a whole test and is not reset between rounds.
    [[nodiscard]] std::vector<std::string> UploadedTags() const {
        std::vector<std::string> tags;
        for (const auto& request : backend_.RequestsTo(PathOf("SetTrainingRecords")))
            for (const auto& [name, value] : request.fields)
                if (name == "training_type") tags.push_back(value);
        return tags;
    }
};

TEST_F(RecordUpload, ATransportFailureEndsTheRoundAndARefusedRecordDoesNot) {
    const struct {
        const char* name;
        // The reply to the second record; the first and third are offered a plain success, so a
        // difference between the cases comes from this one.
        FakeReply second;
        std::vector<std::string> sent;
        bool thirdRemoved;
    } cases[] = {
        {"maintenance page", FakeReply::Raw("<html>Maintenance</html>"), {"bm01", "bm02", "bm03"}, true},
        // Each further record would wait out the same time-out. Last: its third reply stays unserved.
        {"time-out", FakeReply::Delay(1500ms), {"bm01", "bm02"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the earlier case are still in the backend's list. The first case sends
        // three, so the second skips three tags and compares only its own two.
        const auto sentBefore = UploadedTags().size();
        const auto first = Store("20260315090000", "bm01");
        const auto second = Store("20260315091000", "bm02");
        const auto third = Store("20260315092000", "bm03");
        // The replies are matched to the records by position, which relies on the round going
        // through the files in the order of their time-stamp names.
        backend_.Script(PathOf("SetTrainingRecords"),
                        {FakeReply::Json("{}"), c.second, FakeReply::Json("{}")});

        ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));

        const auto tags = UploadedTags();
        EXPECT_EQ(
            std::vector<std::string>(tags.begin() + static_cast<std::ptrdiff_t>(sentBefore), tags.end()),
            c.sent);
        EXPECT_FALSE(std::filesystem::exists(first));
        // The second record stays in both cases. The next case stores it again under the same
        // name, so that round starts with three files and not four.
        EXPECT_TRUE(std::filesystem::exists(second));
        EXPECT_EQ(!std::filesystem::exists(third), c.thirdRemoved);
        // After the time-out the third file is still there; when it has been removed already, this
        // call does nothing.
        std::filesystem::remove(third);
    }
}

// A missing code and a null code differ: {} removes the record, {"code":null} keeps it. The
// accepted code may be the text "200" or the number 200. Each case stores under the same file
// name, so a record kept by one case is replaced by the next and one upload per round is enough.
TEST_F(RecordUpload, OnlyAJsonReplyWithoutAnErrorCodeRemovesTheRecord) {
    const struct {
        FakeReply reply;
        bool removed;
    } cases[] = {
        {FakeReply::Raw("<html><body>Maintenance</body></html>"), false},
        {FakeReply::Json("   "), false},
        {FakeReply::Json(R"({"code":"500","message":"db down"})"), false},
        {FakeReply::Json(R"({"code":null})"), false},
        {FakeReply::Json(R"({"code":"200"})"), true},
        {FakeReply::Json(R"({"code":200})"), true},
        {FakeReply::Json("{}"), true},
    };
    for (const auto& c : cases) {
        const auto file = Store("20260315090000", "bm01");
        backend_.Script(PathOf("SetTrainingRecords"), c.reply);
        ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));
        EXPECT_EQ(!std::filesystem::exists(file), c.removed) << c.reply.body;
    }
}

TEST_F(RecordUpload, ARecordAnsweredWithAMaintenancePageIsSentAgainByTheNextUpload) {
    const auto kept = Store("20260315090000", "bm01");
    // The first round gets the page and the second the success, so the same record has to arrive
    // twice.
    backend_.Script(PathOf("SetTrainingRecords"),
                    {FakeReply::Raw("<html>Maintenance</html>"), FakeReply::Json(R"({"code":"200"})")});

    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));
    EXPECT_TRUE(std::filesystem::exists(kept));

    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));
    EXPECT_THAT(UploadedTags(), ElementsAre("bm01", "bm01"));
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST_F(RecordUpload, GoingOfflineInTheMiddleKeepsTheRest) {
    const auto first = Store("20260315090000", "bm01");
    const auto second = Store("20260315091000", "bm02");
    const auto third = Store("20260315092000", "bm03");
    backend_.Script(PathOf("SetTrainingRecords"), FakeReply::Json("{}"));
    // Offline as soon as the first upload has reached the server.
    engine().AddFrameHook(engine::FramePhase::Input, [this] {
        if (!backend_.RequestsTo(PathOf("SetTrainingRecords")).empty()) SetOnline(false);
    });

    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));

    EXPECT_THAT(UploadedTags(), ElementsAre("bm01"));
    // The upload already under way when the connection goes is still completed: its reply removes
    // the first file, and only the records after it are held back.
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
    EXPECT_TRUE(std::filesystem::exists(third));
}

TEST_F(RecordUpload, AnUnreadableRecordIsLoggedAndKeptAndTheFileRemovedIsTheOneRead) {
    // This name sorts before the good record's, so the test also shows that a damaged file does
    // not end the round.
    const auto damaged = PlayerFile(SystemUtility::TRAINING_JSONFilePath(), "20260315090000");
    WriteWithBom(damaged, R"({"training_type": )");
    // A record whose own name differs from its file's: the file read is the one removed.
    const auto renamed = PlayerFile(SystemUtility::TRAINING_JSONFilePath(), "20260315091000");
    const auto named = Store("20260315092000", "bm07");
    // The record still names 20260315092000 as its file, which no longer exists after the move.
    // Removal by that inner name would leave the renamed file behind to be sent again.
    std::filesystem::rename(named, renamed);
    backend_.Script(PathOf("SetTrainingRecords"), FakeReply::Json("{}"));
    support::LogCapture log;

    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));

    EXPECT_THAT(UploadedTags(), ElementsAre("bm07"));
    EXPECT_TRUE(std::filesystem::exists(damaged));
    EXPECT_FALSE(std::filesystem::exists(renamed));
    EXPECT_TRUE(log.HasError("20260315090000"));
}

TEST_F(RecordUpload, OfflineAtTheStartSendsNothingAndShowsNoOverlay) {
    const auto stored = Store("20260315090000", "bm01");
    SetOnline(false);
    bool overlaySeen = false;
    // Looks at each frame of the run, because an overlay that opened and closed again would be
    // gone by the time the round ends. Once set, the flag stays set.
    engine().AddFrameHook(engine::FramePhase::Input, [&] {
        overlaySeen =
            overlaySeen || engine::SceneManager::IsLoaded(requester_.networkProcessingScene.SceneName());
    });

    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));

    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_TRUE(backend_.requests().empty());
    EXPECT_FALSE(overlaySeen);
}

TEST_F(RecordUpload, ARoundRunsBehindWithoutAnOverlayAndOneAtATime) {
    const auto stored = Store("20260315090000", "bm01");
    // The delay keeps the first upload open long enough for the second start to meet a running
    // round.
    backend_.Script(PathOf("SetTrainingRecords"), FakeReply::Delay(100ms));
    // The persistent holder the round runs on.
    engine::SceneManager::FindObjectOfType<support::RoutineHost>()
        ->gameObject()
        .AddComponent<ConfigManager>();
    bool overlaySeen = false;
    engine().AddFrameHook(engine::FramePhase::Input, [&] {
        overlaySeen =
            overlaySeen || engine::SceneManager::IsLoaded(requester_.networkProcessingScene.SceneName());
    });

    requester_.UploadStoredRecordsBehind();
    // A second start while the round runs would send the same file twice.
    requester_.UploadStoredRecordsBehind();
    EXPECT_TRUE(std::filesystem::exists(stored)) << "nothing waits for the reply";
    // The five seconds only bound the wait: a round that stalls fails on the checks below and does
    // not hang the test.
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (std::filesystem::exists(stored) && std::chrono::steady_clock::now() < limit) {
        // Run() is not used for this round, so frames are driven by hand; the short sleep lets
        // real time pass for the delayed reply.
        std::this_thread::sleep_for(1ms);
        RunFrames(1);
    }

    EXPECT_FALSE(std::filesystem::exists(stored));
    // A single tag shows that the second start was ignored.
    EXPECT_THAT(UploadedTags(), ElementsAre("bm01"));
    EXPECT_FALSE(overlaySeen);
}

} // namespace
