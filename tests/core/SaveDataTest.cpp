#include "support/BackendFixture.h"
#include "support/LogCapture.h"

#include "core/CompleteDateJsonObject.h"
#include "core/ConfigManager.h"
#include "core/GameDataScriptableObject.h"
#include "core/OfflineCsvPathCourseJsonObject.h"
#include "core/SessionRecordSaver.h"
#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"
#include "engine/data/DateFormat.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/LocalDateTime.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using support::FakeReply;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SaveData : public support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        game.playerConfigure = &configure_;
        game.networkSourceRequester = &requester_;
        game.trainingType = "bm05";
        game.TrainingAbilityType = SystemUtility::TrainingAbilityType::Cognition;
        game.SetMaximumScore(600);
        game.timeLevel = 3;
        game.training_date = engine::Time::Now() - std::chrono::minutes(3);
        game.ans_level = {AnswerLevel{2, {{1, true, 1.5f, 10}, {2, false, 2.0f, 0}, {3, true, 0.75f, 10}}}};
        // Guest mode unless a test signs in, so saving uploads nothing.
        configure_.LoginMode = SystemUtility::LoginMode::Anonymous;
    }

    [[nodiscard]] std::vector<std::filesystem::path> StoredRecords() const {
        std::vector<std::filesystem::path> files;
        const auto folder =
            FileStorageManager().PlayerFolder(configure_, SystemUtility::TRAINING_JSONFilePath());
        if (folder && std::filesystem::is_directory(*folder))
            for (const auto& entry : std::filesystem::directory_iterator(*folder))
                files.push_back(entry.path());
        return files;
    }

    [[nodiscard]] std::filesystem::path MonthFile() const {
        return PlayerFile(SystemUtility::COMPLETED_DATE_JSONFilePath(),
                          SessionRecordSaver::MonthFileName(2026, 3));
    }

    [[nodiscard]] std::optional<bool> MarkOf(const std::string& date) const {
        const auto text = engine::AtomicFile::ReadText(MonthFile());
        const auto month = text ? engine::json::Parse<CompleteDateJsonObject::Root>(*text) : std::nullopt;
        if (!month) return std::nullopt;
        for (const auto& element : month->Elements)
            if (element.CompleteDate == date) return element.Status;
        return std::nullopt;
    }

    [[nodiscard]] std::filesystem::path KeptCourse() const {
        return PlayerFile(SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath(),
                          "DOWNLOADED_OFFLINE_COURSES");
    }

    static void MoveNowBy(std::chrono::minutes minutes) {
        engine::Time::SetNow(engine::Time::Now() + minutes);
    }

    GameDataScriptableObject game;
};

TEST_F(SaveData, BuildsTheRecordFromTheSessionAndWritesItUnderTheMomentOfSaving) {
    engine::Time::SetNow(engine::LocalDateTime{2024, 5, 3, 10, 8, 12}.ToTimePoint());
    game.training_date = engine::LocalDateTime{2024, 5, 3, 9, 58, 10}.ToTimePoint();

    ASSERT_TRUE(Run(game.SaveData()));

    ASSERT_TRUE(configure_.LastGamePlayedData);
    const auto& record = *configure_.LastGamePlayedData;
    EXPECT_EQ(record.local_file_name, "20240503100812");
    EXPECT_EQ(record.training_date, "2024-05-03 09:58:10");
    EXPECT_EQ(record.training_type, "bm05");
    EXPECT_EQ(record.training_ability_type, SystemUtility::TrainingAbilityType::Cognition);
    EXPECT_EQ(record.member_id, "1024");
    EXPECT_EQ(record.training_time, 180.0f);
    EXPECT_EQ(record.fraction, 20);
    EXPECT_EQ(record.total_number, 3);
    EXPECT_EQ(record.answer_number, 2);
    EXPECT_EQ(record.difficulty, 2);
    EXPECT_EQ(record.ans_levelString, "2, 2");
    EXPECT_EQ(record.ans_timeString, "2, 1.52, 0.75");
    EXPECT_EQ(record.maximum_score, 600);
    const auto stored =
        engine::AtomicFile::ReadText(PlayerFile(SystemUtility::TRAINING_JSONFilePath(), "20240503100812"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, engine::json::ToJsonText(record));
}

TEST_F(SaveData, AGameStartedMeanwhileOnTheSameAssetDoesNotChangeTheRecord) {
    auto* host = engine::SceneManager::FindObjectOfType<support::RoutineHost>();
    const auto handle = host->StartRoutine(game.SaveData());
    game.InitializeGameTrainingData();
    game.trainingType = "bm06";
    ASSERT_TRUE(RunUntil([&] { return !handle.isRunning(); }));

    ASSERT_TRUE(configure_.LastGamePlayedData);
    EXPECT_EQ(configure_.LastGamePlayedData->training_type, "bm05");
    EXPECT_EQ(configure_.LastGamePlayedData->fraction, 20);
    ASSERT_EQ(StoredRecords().size(), 1u);
}

struct GoalCase {
    std::string name;
    int daily;
    int weekly;
    int minutes;
    int sessions;
    int dailyAfter;
    int weeklyAfter;
    bool todayMarked;
};

class Goals : public SaveData, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(Goals, CountDownDailyMinutesAndOneWeeklyDayWhenTheDailyGoalIsMet) {
    const auto& c = GetParam();
    configure_.SetDailyRemainingMinutes(c.daily);
    configure_.SetWeellyRemainingDays(c.weekly);
    game.timeLevel = c.minutes;

    for (int session = 0; session < c.sessions; ++session) {
        ASSERT_TRUE(Run(game.SaveData()));
        MoveNowBy(std::chrono::minutes(5));
    }

    EXPECT_EQ(configure_.DailyRemainingMinutes(), c.dailyAfter);
    EXPECT_EQ(configure_.WeellyRemainingDays(), c.weeklyAfter);
    EXPECT_EQ(MarkOf("2026-03-15").value_or(false), c.todayMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Goals,
    ::testing::Values(GoalCase{"GoalMetWithDaysLeft", 3, 2, 5, 1, 0, 1, false},
                      GoalCase{"GoalMetEarlierToday", 0, 1, 3, 1, 0, 1, false},
                      GoalCase{"WeekAlreadyDone", 0, 0, 3, 1, 0, 0, true},
                      GoalCase{"PartOfTheDailyGoal", 10, 4, 3, 1, 7, 4, false},
                      GoalCase{"ThreeSessionsAfterTheGoalCountOneDay", 3, 4, 3, 3, 0, 3, false},
                      GoalCase{"LastDayOfTheWeekMarksToday", 2, 1, 3, 1, 0, 0, true},
                      GoalCase{"AnHourLongSessionCountsSixtyMinutes", 90, 4, 60, 1, 30, 4, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveData, AMissingMonthFileIsCreatedAsTheHomeScreenMakesItThenMarked) {
    configure_.SetWeellyRemainingDays(0);

    ASSERT_TRUE(Run(game.SaveData()));

    const auto text = engine::AtomicFile::ReadText(MonthFile());
    ASSERT_TRUE(text);
    const auto month = engine::json::Parse<CompleteDateJsonObject::Root>(*text);
    ASSERT_TRUE(month);
    ASSERT_EQ(month->Elements.size(), 31u);
    EXPECT_EQ(month->Elements.front().CompleteDate, "2026-03-01");
    for (const auto& element : month->Elements)
        EXPECT_EQ(element.Status, element.CompleteDate == "2026-03-15");
}

TEST_F(SaveData, LaterSavesOfTheDayLeaveTheMarkedMonthFileAloneUnlessItChanged) {
    configure_.SetWeellyRemainingDays(0);
    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_EQ(MarkOf("2026-03-15"), true);
    const auto written = std::filesystem::last_write_time(MonthFile());

    // Another save that day: today is marked in the file as it stands, so nothing is written.
    MoveNowBy(std::chrono::minutes(5));
    ASSERT_TRUE(Run(game.SaveData()));
    EXPECT_EQ(std::filesystem::last_write_time(MonthFile()), written);

    // The file replaced meanwhile without today's mark: the next save reads it and marks today again.
    engine::AtomicFile::Write(MonthFile(), R"({"Elements":[{"Status":false,"CompleteDate":"2026-03-15"}]})");
    MoveNowBy(std::chrono::minutes(5));
    ASSERT_TRUE(Run(game.SaveData()));
    EXPECT_EQ(MarkOf("2026-03-15"), true);
}

struct DamagedFileCase {
    std::string name;
    bool damageReport;
    bool makeDirectory;
    std::string text;
};

class DamagedFiles : public SaveData, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedFiles, AreLoggedAndSkippedWhileTheRecordIsStillWritten) {
    const auto& c = GetParam();
    configure_.SetWeellyRemainingDays(0);
    const auto report = FileStorageManager().CSVFile(configure_);
    ASSERT_TRUE(report);
    const auto damaged = c.damageReport ? *report : MonthFile();
    if (c.makeDirectory)
        std::filesystem::create_directories(damaged / "in-the-way");
    else
        engine::AtomicFile::Write(damaged, c.text);
    support::LogCapture log;

    ASSERT_TRUE(Run(game.SaveData()));

    ASSERT_EQ(StoredRecords().size(), 1u);
    EXPECT_FALSE(log.errors().empty());
    if (!c.damageReport && !c.makeDirectory) {
        EXPECT_EQ(engine::AtomicFile::ReadBytes(damaged), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(DamagedFileCase{"ReportIsAFolder", true, true, ""},
                      DamagedFileCase{"MonthFileIsNotJson", false, false, "{\"Elements\": ["},
                      DamagedFileCase{"MonthFileOfWrongShape", false, false, "{\"Elements\": 5}"},
                      DamagedFileCase{"MonthFileIsAFolder", false, true, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveData, ACourseItemMarksOnlyTheFirstOfItsGameTodayAndReportsTheDay) {
    const std::string course =
        R"([{"data":[{"app_name":"other-app","daily_training_list":[{"prescription_date":"2026-03-15",)"
        R"("daily_training_data":[{"training_type":"bm03","isFinished":"0"}]}]},)"
        R"({"app_name":"pellora","daily_training_list":[{"prescription_date":"2026-03-14",)"
        R"("daily_training_data":[{"training_type":"bm03","isFinished":"0"}]},)"
        R"({"prescription_date":"2026-03-15","daily_training_data":[)"
        R"({"training_type":"bm03","isFinished":"0"},{"training_type":"bm07","isFinished":"0"},)"
        R"({"training_type":"bm03","isFinished":"0"}]}]}]}])";
    WriteWithBom(KeptCourse(), course);
    game.trainingType = "bm03";
    game.IsAIRecommended = true;
    configure_.LoginMode = SystemUtility::LoginMode::Account;
    backend_.Script(PathOf("SetAITrainingDay"), FakeReply::Json("{}"));
    // The report goes behind the save, on the persistent holder.
    engine::SceneManager::FindObjectOfType<support::RoutineHost>()
        ->gameObject()
        .AddComponent<ConfigManager>();

    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_TRUE(backend_.WaitForRequests(1, std::chrono::seconds(5)));

    const auto text = engine::AtomicFile::ReadText(KeptCourse());
    ASSERT_TRUE(text);
    const auto kept = engine::json::Parse<std::vector<OfflineCsvPathCourseJsonObject::Root>>(*text);
    ASSERT_TRUE(kept);
    const auto& mine = kept->front().data[1].daily_training_list;
    std::vector<std::string> today;
    for (const auto& item : mine[1].daily_training_data)
        today.push_back(item.isFinished.value_or(""));
    EXPECT_THAT(today, ElementsAre("1", "0", "0"));
    EXPECT_EQ(mine[0].daily_training_data[0].isFinished, "0");
    EXPECT_EQ(kept->front().data[0].daily_training_list[0].daily_training_data[0].isFinished, "0");
    const auto reported = backend_.RequestsTo(PathOf("SetAITrainingDay"));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front().fields.back(), (std::pair<std::string, std::string>{"training_type", "bm03"}));
}

TEST_F(SaveData, ASessionThatIsNoCourseItemLeavesTheCourseAndReportsNoDay) {
    const std::string course =
        R"([{"data":[{"app_name":"pellora","daily_training_list":[{"prescription_date":)"
        R"("2026-03-15","daily_training_data":[{"training_type":"bm05","isFinished":"0"}]}]}]}])";
    WriteWithBom(KeptCourse(), course);

    ASSERT_TRUE(Run(game.SaveData()));

    EXPECT_EQ(engine::AtomicFile::ReadText(KeptCourse()), course);
    EXPECT_TRUE(backend_.requests().empty());
}

TEST_F(SaveData, AGuestSessionIsSavedAndNeverUploadedNorReportedAsATrainingDay) {
    configure_.SetCurrentPlayer(PlayerConfigureScriptableObject::GuestPlayer());
    // From the recommended list: a guest has no member code to report the day under.
    game.IsAIRecommended = true;

    ASSERT_TRUE(Run(game.SaveData()));

    EXPECT_EQ(StoredRecords().size(), 1u);
    EXPECT_TRUE(backend_.requests().empty());
    EXPECT_FALSE(
        engine::AtomicFile::ReadText(*FileStorageManager().CSVFile(configure_)).value_or("").empty());
}

TEST_F(SaveData, AnAccountSessionSavedOfflineIsUploadedByALaterOnlineSave) {
    configure_.LoginMode = SystemUtility::LoginMode::Account;
    backend_.Script(PathOf("SetTrainingRecords"), FakeReply::Json("{}"));
    SetOnline(false);
    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_EQ(StoredRecords().size(), 1u);
    EXPECT_TRUE(backend_.requests().empty());

    SetOnline(true);
    MoveNowBy(std::chrono::minutes(10));
    game.trainingType = "bm06";
    // The upload runs behind the save, on the persistent holder.
    engine::SceneManager::FindObjectOfType<support::RoutineHost>()
        ->gameObject()
        .AddComponent<ConfigManager>();
    ASSERT_TRUE(Run(game.SaveData()));
    EXPECT_EQ(StoredRecords().size(), 2u) << "the save does not wait for the upload";
    const auto uploaded = [this] { return StoredRecords().empty(); };
    ASSERT_TRUE(Run([](std::function<bool()> done) -> engine::Routine {
        co_await engine::Until{std::move(done)};
    }(uploaded)));

    std::vector<std::string> tags;
    for (const auto& request : backend_.RequestsTo(PathOf("SetTrainingRecords")))
        tags.push_back(request.fields[2].second);
    EXPECT_THAT(tags, ElementsAre("bm05", "bm06"));
    EXPECT_THAT(StoredRecords(), IsEmpty());
}

} // namespace

namespace {

using FileBytes = std::map<std::filesystem::path, std::string>;

FileBytes EveryFileBelow(const std::filesystem::path& folder) {
    FileBytes files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = engine::AtomicFile::ReadBytes(entry.path()).value_or("");
    return files;
}

class SaveKilled : public SaveData {
protected:
    void SetUp() override {
        SaveData::SetUp();
        now_ = engine::Time::Now();
    }

    // An earlier session fully saved, and the counters set so that this save writes every file it can.
    void StartRound() {
        for (const auto& folder : {SystemUtility::TRAINING_JSONFilePath(), SystemUtility::CSVFilePath(),
                                   SystemUtility::COMPLETED_DATE_JSONFilePath()})
            std::filesystem::remove_all(folder);
        configure_.SetDailyRemainingMinutes(100);
        configure_.SetWeellyRemainingDays(5);
        engine::Time::SetNow(now_ - std::chrono::hours(1));
        ASSERT_TRUE(Run(game.SaveData()));
        engine::Time::SetNow(now_);
        WriteWithBom(MonthFile(), R"({"Elements":[{"Status":false,"CompleteDate":"2026-03-15"}]})");
        configure_.SetDailyRemainingMinutes(3);
        configure_.SetWeellyRemainingDays(1);
        before_ = EveryFileBelow(engine::Paths::DataFolder());
    }

    [[nodiscard]] bool Counted() const {
        return configure_.DailyRemainingMinutes() != 3 || configure_.WeellyRemainingDays() != 1 ||
               MarkOf("2026-03-15").value_or(false);
    }

    engine::Time::WallClock::time_point now_;
    FileBytes before_;
};

} // namespace

TEST_F(SaveKilled, AtEachWriteTheRecordIsThereOrTheSessionWasNeverCounted) {
    const auto report = FileStorageManager().CSVFile(configure_);
    ASSERT_TRUE(report);
    const auto prefs = engine::StoredPreferences::CurrentPath();
    int writesDone = 0;
    for (bool killed = true; killed; ++writesDone) {
        StartRound();
        const auto record = PlayerFile(
            SystemUtility::TRAINING_JSONFilePath(),
            engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(now_), "yyyyMMddHHmmss"));
        engine::AtomicFile::SimulateCrashAfter(writesDone);
        bool allWritten = false;
        ASSERT_TRUE(Run(game.SaveData(&allWritten)));
        killed = engine::AtomicFile::WritesBeforeSimulatedCrash() < 0;
        engine::AtomicFile::SimulateCrashAfter(-1);
        // The next start: the stores read what reached the disk, the interrupted write is cleared away.
        engine::StoredPreferences::Open(prefs);
        // The record, the report and the counters are synced together and replaced in that order: a
        // kill before one is put in place leaves its temporary and those of the files after it.
        const int interrupted = !killed ? 0 : writesDone < 3 ? 3 - writesDone : 1;
        EXPECT_EQ(engine::AtomicFile::RemoveInterruptedWrites(engine::Paths::DataFolder()), interrupted);

        SCOPED_TRACE("killed after " + std::to_string(writesDone) + " writes");
        const bool recordThere = std::filesystem::exists(record);
        // Any write cut off is a save that did not reach the disk whole.
        EXPECT_EQ(allWritten, !killed);
        if (recordThere) {
            EXPECT_TRUE(engine::json::Parse<GamePlayedDataJsonObject>(*engine::AtomicFile::ReadText(record)));
        } else {
            EXPECT_FALSE(Counted());
            EXPECT_EQ(EveryFileBelow(engine::Paths::DataFolder()).at(*report), before_.at(*report));
        }
        const auto after = EveryFileBelow(engine::Paths::DataFolder());
        for (const auto& [file, bytes] : before_) {
            ASSERT_TRUE(after.contains(file)) << file;
            if (file == prefs || file == *report || file == MonthFile()) continue;
            EXPECT_EQ(after.at(file), bytes) << file;
        }
    }
    // Record, report, and the two counters with their date stamps in one write of the preferences,
    // then the month file.
    EXPECT_EQ(writesDone, 5);
    EXPECT_EQ(configure_.DailyRemainingMinutes(), 0);
    EXPECT_EQ(configure_.WeellyRemainingDays(), 0);
    EXPECT_EQ(MarkOf("2026-03-15"), true);
}

TEST_F(SaveData, APlayerWhoseNameCannotBeDecipheredStillHasTheSessionSaved) {
    auto player = *configure_.CurrentPlayer();
    player.name = "not enciphered!";
    player.area_name = std::string(400, 'A');
    configure_.SetCurrentPlayer(player);
    bool allWritten = false;

    ASSERT_TRUE(Run(game.SaveData(&allWritten)));

    EXPECT_TRUE(allWritten);
    ASSERT_EQ(StoredRecords().size(), 1u);
    EXPECT_FALSE(
        engine::AtomicFile::ReadText(*FileStorageManager().CSVFile(configure_)).value_or("").empty());
}
