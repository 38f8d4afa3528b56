/*
 * Runs game.SaveData() to its end as a routine and checks what it leaves behind: the record, the
 * CSV report, the month file, the kept course, the goal counters and the backend requests. The
 * SaveData fixture fills one finished session and ties it to the shared configure_ and requester_,
 * and its helpers read the results back from disk. Tests set the clock, counters and files first,
 * then save, then look. Goals and DamagedFiles feed tables through that fixture, while SaveKilled
 * repeats a save with a simulated crash after each possible number of file steps.
 */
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

using FileBytes = std::map<std::filesystem::path, std::string>;

// Maps each regular file to its bytes, so comparing two snapshots with == shows added, removed and
// changed files at once. An unreadable file counts as empty text, and folders without files leave
// no trace. The folder has to exist, since the iterator throws otherwise.
FileBytes EveryFileBelow(const std::filesystem::path& folder) {
    FileBytes files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = engine::AtomicFile::ReadBytes(entry.path()).value_or("");
    return files;
}

// The game asset points at configure_ and requester_, so a test changes the player's state there
// and reads the effect of the save from the same object. Derived fixtures call this SetUp first
// and then add their own state.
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
        // One level, 2, with three answers. The expected record follows from these numbers: two
        // answers are correct, and the points add up to 10 + 0 + 10 = 20.
        game.ans_level = {AnswerLevel{2, {{1, true, 1.5f, 10}, {2, false, 2.0f, 0}, {3, true, 0.75f, 10}}}};
        // Guest mode unless a test signs in, so saving uploads nothing.
        configure_.LoginMode = SystemUtility::LoginMode::Anonymous;
    }

    // Gives an empty list when the player has no folder or it is not a directory, so "nothing
    // saved yet" and "all uploaded" look the same. The order of a directory iterator is
    // unspecified; callers should rely on the count alone.
    [[nodiscard]] std::vector<std::filesystem::path> StoredRecords() const {
        std::vector<std::filesystem::path> files;
        const auto folder =
            FileStorageManager().PlayerFolder(configure_, SystemUtility::TRAINING_JSONFilePath());
        if (folder && std::filesystem::is_directory(*folder))
            for (const auto& entry : std::filesystem::directory_iterator(*folder))
                files.push_back(entry.path());
        return files;
    }

    // Fixed to March 2026, the month of the 2026-03-15 that the tests treat as today. A test that
    // moves the clock to another month can't use it.
    [[nodiscard]] std::filesystem::path MonthFile() const {
        return PlayerFile(SystemUtility::COMPLETED_DATE_JSONFilePath(),
                          SessionRecordSaver::MonthFileName(2026, 3));
    }

    // Returns no value when the file is missing, does not parse or lacks the date, which keeps
    // those cases apart from a day listed as false. Callers that don't care about the difference
    // add value_or(false). If a date is listed twice, the first entry counts.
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

    // Moves the simulated clock relative to its present value, so calls add up. Record names go
    // down to the second, so moving by minutes gives the next save a name of its own.
    static void MoveNowBy(std::chrono::minutes minutes) {
        engine::Time::SetNow(engine::Time::Now() + minutes);
    }

    GameDataScriptableObject game;
};

// The file name comes from the moment of saving and training_date from the start of the session,
// so the two times are set apart on purpose.
TEST_F(SaveData, BuildsTheRecordFromTheSessionAndWritesItUnderTheMomentOfSaving) {
    engine::Time::SetNow(engine::LocalDateTime{2024, 5, 3, 10, 8, 12}.ToTimePoint());
    // The start lies 10 minutes and 2 seconds before the save, yet training_time is expected to be
    // 180 seconds. That is timeLevel 3 times 60, which shows that the length is not taken from the
    // clock.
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
    // The stored text has to equal the JSON of LastGamePlayedData, so the record in memory and the
    // one on disk can't drift apart in any serialized field.
    EXPECT_EQ(*stored, engine::json::ToJsonText(record));
}

// The asset is shared with the next game, so the save must have copied the session out of it by
// the time StartRoutine returns. A later read would pick up "bm06" or the values that
// InitializeGameTrainingData leaves.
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

// One row of the goal table: the counters before, the length and number of the sessions, and the
// counters and today's mark afterwards. The minutes are passed in as timeLevel.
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

// The daily counter drops by the session's minutes and stops at 0. The weekly counter drops by one
// only in the save that brings the daily counter from above 0 to 0. Today is marked in the month
// file when no weekly days are left after the save.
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

// Some rows traced: 3 - 5 stops at 0 and uses one day, 2 to 1. With 10 - 3 = 7 the goal is still
// open, so the 4 days stay. In the row with three sessions the first one reaches 0 and takes 4 to
// 3; the other two start at 0 and take nothing. WeekAlreadyDone changes no counter but still marks
// today.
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
    // With no weekly days left, a save marks today whatever the daily counter does, which is the
    // shortest way to make it touch the month file.
    configure_.SetWeellyRemainingDays(0);

    ASSERT_TRUE(Run(game.SaveData()));

    const auto text = engine::AtomicFile::ReadText(MonthFile());
    ASSERT_TRUE(text);
    const auto month = engine::json::Parse<CompleteDateJsonObject::Root>(*text);
    ASSERT_TRUE(month);
    // March has 31 days, and the new file lists each of them from the first on, with today as the
    // only one set to true.
    ASSERT_EQ(month->Elements.size(), 31u);
    EXPECT_EQ(month->Elements.front().CompleteDate, "2026-03-01");
    for (const auto& element : month->Elements)
        EXPECT_EQ(element.Status, element.CompleteDate == "2026-03-15");
}

TEST_F(SaveData, LaterSavesOfTheDayLeaveTheMarkedMonthFileAloneUnlessItChanged) {
    configure_.SetWeellyRemainingDays(0);
    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_EQ(MarkOf("2026-03-15"), true);
    // The write time reveals a rewrite with identical content, which comparing the text would
    // miss.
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

// damageReport picks the CSV report as the target, otherwise it is the month file. With
// makeDirectory a folder takes the file's place and text is not used.
struct DamagedFileCase {
    std::string name;
    bool damageReport;
    bool makeDirectory;
    std::string text;
};

class DamagedFiles : public SaveData, public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedFiles, AreLoggedAndSkippedWhileTheRecordIsStillWritten) {
    const auto& c = GetParam();
    // Without this the save would have no reason to open the month file, and its damage would go
    // unnoticed.
    configure_.SetWeellyRemainingDays(0);
    const auto report = FileStorageManager().CSVFile(configure_);
    ASSERT_TRUE(report);
    const auto damaged = c.damageReport ? *report : MonthFile();
    // The inner folder keeps the outer one from being empty, so neither a rename over it nor a
    // plain remove can clear the path.
    if (c.makeDirectory)
        std::filesystem::create_directories(damaged / "in-the-way");
    else
        engine::AtomicFile::Write(damaged, c.text);
    // Created after the damage is done, so that the errors checked below come from the save.
    support::LogCapture log;

    ASSERT_TRUE(Run(game.SaveData()));

    ASSERT_EQ(StoredRecords().size(), 1u);
    EXPECT_FALSE(log.errors().empty());
    // A month file that can't be parsed stays as it was, byte for byte, instead of being replaced
    // by a fresh month. The folder case has no bytes to compare.
    if (!c.damageReport && !c.makeDirectory) {
        EXPECT_EQ(engine::AtomicFile::ReadBytes(damaged), c.text);
    }
    // The session's row reaches the report with its record.
    const auto history = FileStorageManager().GetAllGameHistoryAreaFromCSV(configure_);
    // This also holds for ReportIsAFolder, where a folder stood at the report's path when the save
    // began.
    ASSERT_TRUE(history);
    EXPECT_EQ(history->Rows().size(), 1u);
}

// The counters are chosen so that a counted session would show: 3 minutes would bring the daily
// goal from 3 to 0, use the last weekly day and mark today. When the record fails, none of this
// may happen.
TEST_F(SaveData, ASessionWhoseRecordCannotBeWrittenCountsNoGoalAndChangesNoFile) {
    configure_.SetDailyRemainingMinutes(3);
    configure_.SetWeellyRemainingDays(1);
    // Writes the counters out before the snapshot. The same call after the save would then bring
    // any changed counter into the files being compared.
    engine::StoredPreferences::Save();
    const auto folder = FileStorageManager().PlayerFolder(configure_, SystemUtility::TRAINING_JSONFilePath());
    ASSERT_TRUE(folder);
    // A file where the record's folder should be.
    engine::AtomicFile::Write(*folder, "in the way");
    const auto before = EveryFileBelow(engine::Paths::DataFolder());
    bool allWritten = true;

    // The routine itself still finishes, so Run returns true; the failure is reported only through
    // the flag. It starts as true so that the save has to clear it.
    ASSERT_TRUE(Run(game.SaveData(&allWritten)));
    engine::StoredPreferences::Save();

    EXPECT_FALSE(allWritten);
    EXPECT_EQ(configure_.DailyRemainingMinutes(), 3);
    EXPECT_EQ(configure_.WeellyRemainingDays(), 1);
    auto after = EveryFileBelow(engine::Paths::DataFolder());
    // The log file is left out because logging the failure may change it. Erasing a path that is
    // not in the map does nothing.
    after.erase(engine::Paths::DataFolder() / "pellora.log");
    EXPECT_EQ(after, before);
}

// The two texts fail in different ways: the first is JSON cut off in the middle, the second is
// complete JSON whose Elements is a number instead of a list.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFiles,
    ::testing::Values(DamagedFileCase{"ReportIsAFolder", true, true, ""},
                      DamagedFileCase{"MonthFileIsNotJson", false, false, "{\"Elements\": ["},
                      DamagedFileCase{"MonthFileOfWrongShape", false, false, "{\"Elements\": 5}"},
                      DamagedFileCase{"MonthFileIsAFolder", false, true, ""}),
    [](const auto& info) { return info.param.name; });

// The course holds four decoys for one right item: bm03 of another app, bm03 of the day before,
// bm07 of today, and a second bm03 of today. Only the first bm03 under "pellora" dated 2026-03-15
// may change to "1".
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
    // This flag is what makes the session a course item. The account login is needed as well,
    // since a guest's training day is not reported.
    game.IsAIRecommended = true;
    configure_.LoginMode = SystemUtility::LoginMode::Account;
    backend_.Script(PathOf("SetAITrainingDay"), FakeReply::Json("{}"));
    // The report goes behind the save, on the persistent holder.
    engine::SceneManager::FindObjectOfType<support::RoutineHost>()
        ->gameObject()
        .AddComponent<ConfigManager>();

    ASSERT_TRUE(Run(game.SaveData()));
    // The report may still be under way when the save returns, so the test waits for it before it
    // looks at the requests.
    ASSERT_TRUE(backend_.WaitForRequests(1, std::chrono::seconds(5)));

    const auto text = engine::AtomicFile::ReadText(KeptCourse());
    ASSERT_TRUE(text);
    const auto kept = engine::json::Parse<std::vector<OfflineCsvPathCourseJsonObject::Root>>(*text);
    ASSERT_TRUE(kept);
    // data[1] is the "pellora" entry; within it mine[0] is the day before and mine[1] is today.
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

// The course lists this very training type for today, still unfinished. The fixture does not set
// IsAIRecommended, and a match of type and date alone must not mark the item.
TEST_F(SaveData, ASessionThatIsNoCourseItemLeavesTheCourseAndReportsNoDay) {
    const std::string course =
        R"([{"data":[{"app_name":"pellora","daily_training_list":[{"prescription_date":)"
        R"("2026-03-15","daily_training_data":[{"training_type":"bm05","isFinished":"0"}]}]}]}])";
    WriteWithBom(KeptCourse(), course);

    ASSERT_TRUE(Run(game.SaveData()));

    // WriteWithBom puts a byte order mark in front that course itself lacks, so this comparison
    // relies on ReadText dropping it.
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
    // value_or("") makes a missing report fail the check just as an empty one does.
    EXPECT_FALSE(
        engine::AtomicFile::ReadText(*FileStorageManager().CSVFile(configure_)).value_or("").empty());
}

// The first save is made offline and leaves its record in place. The second one, online, sends
// both, and a record's file is gone once it has been uploaded, so an empty folder marks the end of
// the upload.
TEST_F(SaveData, AnAccountSessionSavedOfflineIsUploadedByALaterOnlineSave) {
    configure_.LoginMode = SystemUtility::LoginMode::Account;
    backend_.Script(PathOf("SetTrainingRecords"), FakeReply::Json("{}"));
    SetOnline(false);
    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_EQ(StoredRecords().size(), 1u);
    EXPECT_TRUE(backend_.requests().empty());

    SetOnline(true);
    MoveNowBy(std::chrono::minutes(10));
    // A different type tells the two uploads apart in the requests.
    game.trainingType = "bm06";
    // The upload runs behind the save, on the persistent holder.
    engine::SceneManager::FindObjectOfType<support::RoutineHost>()
        ->gameObject()
        .AddComponent<ConfigManager>();
    ASSERT_TRUE(Run(game.SaveData()));
    EXPECT_EQ(StoredRecords().size(), 2u) << "the save does not wait for the upload";
    const auto uploaded = [this] { return StoredRecords().empty(); };
    // The condition is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. Captures would belong to the temporary lambda, which is destroyed at the end of this
    // statement.
    ASSERT_TRUE(Run([](std::function<bool()> done) -> engine::Routine {
        co_await engine::Until{std::move(done)};
    }(uploaded)));

    std::vector<std::string> tags;
    for (const auto& request : backend_.RequestsTo(PathOf("SetTrainingRecords")))
        tags.push_back(request.fields[2].second);
    // One request is sent for each record, the older one first. The tag is read from the third
    // field of the request.
    EXPECT_THAT(tags, ElementsAre("bm05", "bm06"));
    EXPECT_THAT(StoredRecords(), IsEmpty());
}

} // namespace

namespace {

class SaveKilled : public SaveData {
protected:
    void SetUp() override {
        SaveData::SetUp();
        // Kept because StartRound moves the clock back for the earlier session and has to return
        // to the same moment in each round.
        now_ = engine::Time::Now();
        game.IsAIRecommended = true;
        backend_.Script(PathOf("SetAITrainingDay"), FakeReply::Json("{}"));
    }

    // An earlier session fully saved, and the counters, month file and course set so that this save
    // changes every file a session touches.
    void StartRound() {
        // Removes what the previous round left, so that each round starts from the same state. The
        // course is not removed here but overwritten further down.
        for (const auto& folder : {SystemUtility::TRAINING_JSONFilePath(), SystemUtility::CSVFilePath(),
                                   SystemUtility::COMPLETED_DATE_JSONFilePath()})
            std::filesystem::remove_all(folder);
        // High enough that the earlier session only takes 100 to 97 and uses no weekly day.
        configure_.SetDailyRemainingMinutes(100);
        configure_.SetWeellyRemainingDays(5);
        // An hour earlier gives this session another record name, so the save under test finds its
        // own second free.
        engine::Time::SetNow(now_ - std::chrono::hours(1));
        ASSERT_TRUE(Run(game.SaveData()));
        engine::Time::SetNow(now_);
        // The month file and the course are written after the earlier save, since that save could
        // have marked the course item itself.
        WriteWithBom(MonthFile(), R"({"Elements":[{"Status":false,"CompleteDate":"2026-03-15"}]})");
        WriteWithBom(KeptCourse(), R"([{"data":[{"app_name":"pellora","daily_training_list":[{)"
                                   R"("prescription_date":"2026-03-15","daily_training_data":[)"
                                   R"({"training_type":"bm05","isFinished":"0"}]}]}]}])");
        // Now 3 - 3 = 0 meets the daily goal and 1 - 1 = 0 ends the week, so the next save changes
        // both counters and marks today.
        configure_.SetDailyRemainingMinutes(3);
        configure_.SetWeellyRemainingDays(1);
        engine::StoredPreferences::Save();
        before_ = EveryFileBelow(engine::Paths::DataFolder());
    }

    // What the next start does before anything reads the files.
    static void Restart() {
        const auto prefs = engine::StoredPreferences::CurrentPath();
        // Comes before the preferences are opened, so that they are read from a file no longer in
        // the middle of a write.
        engine::AtomicFile::RemoveInterruptedWrites(engine::Paths::DataFolder());
        // Opening them again makes the counters come from the disk instead of from what the
        // cut-off save left in memory.
        engine::StoredPreferences::Open(prefs);
    }

    // Each part of the session as the restarted app finds it.
    [[nodiscard]] std::vector<bool> PartsFound(const std::filesystem::path& record) const {
        const auto history = FileStorageManager().GetAllGameHistoryAreaFromCSV(configure_);
        const auto course = engine::AtomicFile::ReadText(KeptCourse()).value_or("");
        return {
            std::filesystem::exists(record),         history && history->Rows().size() == 2,
            configure_.DailyRemainingMinutes() == 0, configure_.WeellyRemainingDays() == 0,
            MarkOf("2026-03-15").value_or(false),    course.find(R"("isFinished":"1")") != std::string::npos};
    }

    engine::Time::WallClock::time_point now_;
    // The data folder as StartRound left it, which a save that left no record must give back
    // unchanged.
    FileBytes before_;
};

} // namespace

// Each round allows one more file step before the simulated crash, until a save gets through
// uncut. After the restart the session must be there in all six parts or in none.
TEST_F(SaveKilled, AtEveryWriteSyncAndRenameTheNextStartFindsAllOfTheSessionOrNone) {
    const std::vector<bool> none(6, false);
    const std::vector<bool> all(6, true);
    int steps = 0;
    for (bool killed = true; killed; ++steps) {
        StartRound();
        const auto record = PlayerFile(
            SystemUtility::TRAINING_JSONFilePath(),
            engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(now_), "yyyyMMddHHmmss"));
        engine::AtomicFile::SimulateCrashAfter(steps);
        bool allWritten = false;
        // The simulated crash does not end the process, so the routine still runs to its end and
        // Run returns true.
        ASSERT_TRUE(Run(game.SaveData(&allWritten)));
        // A negative rest means that the save wanted more steps than it was allowed. This has to
        // be read before the next line switches the simulation off, and it must be off before
        // Restart works on the files.
        killed = engine::AtomicFile::StepsBeforeSimulatedCrash() < 0;
        engine::AtomicFile::SimulateCrashAfter(-1);
        Restart();

        SCOPED_TRACE("killed after " + std::to_string(steps) + " steps");
        const auto found = PartsFound(record);
        // The record alone decides the outcome: if it is on disk, the other five parts must be
        // too.
        EXPECT_EQ(found, found.front() ? all : none);
        // Any step cut off is a save that did not reach the disk whole in this run.
        EXPECT_EQ(allWritten, !killed);
        if (found.front())
            EXPECT_TRUE(engine::json::Parse<GamePlayedDataJsonObject>(*engine::AtomicFile::ReadText(record)));
        else
            EXPECT_EQ(EveryFileBelow(engine::Paths::DataFolder()), before_);
        // A second pass finds nothing left to do, so the first one dealt with all interrupted
        // writes.
        EXPECT_EQ(engine::AtomicFile::RemoveInterruptedWrites(engine::Paths::DataFolder()), 0);
    }
    // Record, report, month file, course and preferences: each written, synced and renamed.
    EXPECT_EQ(steps, 16);
}

TEST_F(SaveData, ASaveCostsOneSyncForEachFileItChanges) {
    const auto syncsOfASave = [&] {
        const long before = engine::AtomicFile::SyncsDone();
        EXPECT_TRUE(Run(game.SaveData()));
        return engine::AtomicFile::SyncsDone() - before;
    };
    // 100 - 3 = 97 keeps the daily goal open, so the month file is not touched, and only three
    // files change.
    configure_.SetDailyRemainingMinutes(100);
    configure_.SetWeellyRemainingDays(5);
    // Writes the two counters set above now, so that their sync is not counted as part of the
    // first save.
    engine::StoredPreferences::Save();
    // Record, report and counters, as a plain write of the three would; a first save also makes its
    // folders.
    EXPECT_EQ(syncsOfASave(), 3);
    MoveNowBy(std::chrono::minutes(5));
    EXPECT_EQ(syncsOfASave(), 3);
}

// Starting at second 59 shows that the next name is a real point in time: 100859 is followed by
// 100900, not 100860. The second save finds both of these taken and moves on to 100901.
TEST_F(SaveData, ARecordNeverReplacesAnotherButMovesToTheNextFreeSecond) {
    engine::Time::SetNow(engine::LocalDateTime{2024, 5, 3, 10, 8, 59}.ToTimePoint());
    const std::string folder = SystemUtility::TRAINING_JSONFilePath();
    WriteWithBom(PlayerFile(folder, "20240503100859"), R"({"local_file_name":"20240503100859"})");
    ASSERT_TRUE(Run(game.SaveData()));
    ASSERT_TRUE(Run(game.SaveData()));

    EXPECT_EQ(engine::AtomicFile::ReadText(PlayerFile(folder, "20240503100859")),
              R"({"local_file_name":"20240503100859"})");
    for (const char* name : {"20240503100900", "20240503100901"}) {
        const auto text = engine::AtomicFile::ReadText(PlayerFile(folder, name));
        ASSERT_TRUE(text) << name;
        // The name inside the record has to move along with the file name.
        EXPECT_EQ(engine::json::Parse<GamePlayedDataJsonObject>(*text)->local_file_name, name);
    }
    // Two rows for three files: the record placed by hand never went through a save and gets no
    // row.
    EXPECT_EQ(FileStorageManager().GetAllGameHistoryAreaFromCSV(configure_)->Rows().size(), 2u);
}

TEST_F(SaveData, APlayerWhoseNameCannotBeDecipheredStillHasTheSessionSaved) {
    auto player = *configure_.CurrentPlayer();
    // The two fields fail at different stages. The name has characters outside the Base64
    // alphabet. The 400 letters are valid Base64 but give 300 bytes, which is not a multiple of
    // the 16-byte block.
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
