/*
 * Runs the requests one after another with endpoints that have no host, and checks that they
 * behave as when offline. A kept player list and a stored session record are laid out first;
 * afterwards the list must be loaded, the record still on disk, and the backend untouched.
 */
#include "support/BackendFixture.h"
#include "support/LogCapture.h"

#include "core/SystemUtility.h"

#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// No backend address: the endpoints stay relative, as the shipped settings leave them.
class NoBackendAddress : public support::BackendFixture {
protected:
    // The base set-up must come first, since its addresses are the ones overwritten here.
    void SetUp() override {
        BackendFixture::SetUp();
        for (auto& element : uriList_.elements)
            element.URI = "api/" + element.ID;
    }
};

TEST_F(NoBackendAddress, EveryRequestTakesItsOfflinePathAndNothingIsRefusedOrSignedOut) {
    WriteWithBom(PlayerListCacheFile(), R"({"data":[{"member_id":"7"}]})");
    GamePlayedDataJsonObject record;
    record.local_file_name = "20260315090000";
    record.training_type = "bm05";
    // The file name equals the record's local_file_name. The re-upload request must leave this
    // file alone, as nothing was sent.
    const auto stored = PlayerFile(SystemUtility::TRAINING_JSONFilePath(), "20260315090000");
    WriteWithBom(stored, engine::json::ToJsonText(record));
    int coursesDelivered = 0;
    // The course event is still raised once, with an empty course, so a listener waiting for it is
    // not left hanging.
    requester_.OnGetOfflineCourseWithID.Add([&](const auto& course) {
        ++coursesDelivered;
        EXPECT_FALSE(course) << "nothing kept";
    });
    support::LogCapture log;

    ASSERT_TRUE(Run(requester_.RequestToGetPlayersDataWithAccount()));
    ASSERT_TRUE(Run(requester_.POST_GetTrainingNorm("bm05")));
    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));
    ASSERT_TRUE(Run(requester_.RequestToReUploadGameDataToServer()));
    ASSERT_TRUE(Run(requester_.POST_SetAITrainingDay()));

    ASSERT_EQ(configure_.Players.size(), 1u);
    EXPECT_EQ(configure_.Players.front().member_id, "7") << "the kept list, as offline";
    EXPECT_FALSE(configure_.IsDataRequestErrorHappened);
    // A norm for the requested type is set even though no reply came.
    ASSERT_TRUE(configure_.TrainingNorm);
    EXPECT_EQ(configure_.TrainingNorm->training_type, "bm05");
    EXPECT_EQ(coursesDelivered, 1);
    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_TRUE(backend_.requests().empty());
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

} // namespace
