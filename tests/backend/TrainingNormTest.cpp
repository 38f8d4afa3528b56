/*
 * Checks where the training norm for a game comes from: the server's reply when online, the cached
 * file of that game when offline, then the bundled default, and finally an empty norm if the
 * default cannot be used. Whichever source is used, the result in the configuration must carry the
 * tag that was asked for. The sources hold different data, so a wrong choice shows in the scores
 * or the row count.
 */
#include "support/BackendFixture.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include "core/SystemUtility.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Utf8Bom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using support::FakeReply;

namespace {

class TrainingNorm : public support::BackendFixture {
protected:
    [[nodiscard]] std::filesystem::path CacheOf(const std::string& tag) const {
        return PlayerFile(SystemUtility::TRAINING_NORM_JSONFilePath(), tag);
    }
};

TEST_F(TrainingNorm, AReplyIsCachedUnderTheAskedTagAndTaggedWithIt) {
    // The reply has no training_type, so the tag checked below can only come from the request.
    const std::string reply = R"({"code":"200","data":[{"age":"15","avg_score":"42"}]})";
    backend_.Script(PathOf("GetTrainingNorm"), FakeReply::Json(reply));

    ASSERT_TRUE(Run(requester_.POST_GetTrainingNorm("bm12")));

    ASSERT_TRUE(configure_.TrainingNorm);
    EXPECT_EQ(configure_.TrainingNorm->training_type, "bm12");
    ASSERT_EQ(configure_.TrainingNorm->data.size(), 1u);
    EXPECT_EQ(configure_.TrainingNorm->data.front().avg_score, "42");
    // The cache holds the reply text byte for byte behind a byte order mark, not a version written
    // out again from the parsed data.
    EXPECT_EQ(Bytes(CacheOf("bm12")), engine::Utf8Bom::Prepend(reply));
}

TEST_F(TrainingNorm, OfflineTheCachedNormOfThatGameIsUsed) {
    // Two games are cached with different scores, so reading the wrong file would give 77 instead
    // of 55.
    WriteWithBom(CacheOf("bm03"), R"({"data":[{"age":"15","avg_score":"77"}]})");
    WriteWithBom(CacheOf("bm05"), R"({"data":[{"age":"15","avg_score":"55"}]})");
    SetOnline(false);

    ASSERT_TRUE(Run(requester_.POST_GetTrainingNorm("bm05")));

    ASSERT_TRUE(configure_.TrainingNorm);
    EXPECT_EQ(configure_.TrainingNorm->training_type, "bm05");
    EXPECT_EQ(configure_.TrainingNorm->data.front().avg_score, "55");
}

TEST_F(TrainingNorm, OfflineWithoutCacheTheDefaultIsTaggedWithTheAskedGame) {
    SetOnline(false);

    ASSERT_TRUE(Run(requester_.POST_GetTrainingNorm("bm05")));

    ASSERT_TRUE(configure_.TrainingNorm);
    EXPECT_EQ(configure_.TrainingNorm->training_type, "bm05");
    // One row per age bracket, 0 to 20.
    ASSERT_EQ(configure_.TrainingNorm->data.size(), 21u);
    for (int bracket = 0; bracket <= 20; ++bracket)
        EXPECT_EQ(configure_.TrainingNorm->data[static_cast<std::size_t>(bracket)].age,
                  std::to_string(bracket));
    // Bytes yields "<missing>" for a file that does not exist. The default must not be cached, or
    // it would later pass for a real norm of this game.
    EXPECT_EQ(Bytes(CacheOf("bm05")), "<missing>");
}

struct BrokenDefault {
    std::string name;
    // No value means the default file is not written at all, which differs from a file with bad
    // content.
    std::optional<std::string> text;
};

class WithoutUsableDefault : public TrainingNorm, public ::testing::WithParamInterface<BrokenDefault> {
protected:
    void SetUp() override {
        TrainingNorm::SetUp();
        // The assets folder is switched to an empty scratch folder, so the bundled default cannot
        // be found and only the text of this case, if it has one, is there to read.
        engine::Paths::SetAssetsFolder(assets_.Path());
        if (GetParam().text)
            engine::AtomicFile::Write(assets_ / "resources" / "default-norm.json", *GetParam().text);
    }

    support::ScratchFolder assets_;
};

TEST_P(WithoutUsableDefault, GivesAnEmptyNormForTheAskedGame) {
    SetOnline(false);
    support::LogCapture log;

    ASSERT_TRUE(Run(requester_.POST_GetTrainingNorm("bm09")));

    ASSERT_TRUE(configure_.TrainingNorm);
    EXPECT_EQ(configure_.TrainingNorm->training_type, "bm09");
    EXPECT_TRUE(configure_.TrainingNorm->data.empty());
    EXPECT_TRUE(log.HasError("default-norm"));
}

// The three cases fail at different stages: no file to open, text that does not parse, and valid
// JSON whose data is a string where rows are expected.
INSTANTIATE_TEST_SUITE_P(Table, WithoutUsableDefault,
                         ::testing::Values(BrokenDefault{"Missing", std::nullopt},
                                           BrokenDefault{"NotJson", "norms"},
                                           BrokenDefault{"WrongShape", R"({"data":"rows"})"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
