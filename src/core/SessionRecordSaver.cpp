/*
 * Turns a finished game into a FinishedSession value and stores that value together with what
 * depends on it. SaveData publishes the record in the configure object's LastGamePlayedData, waits
 * a frame, settles the record's name and calls CommitSession. CommitSession counts the goals, then
 * gathers the new month, course and preference texts in memory and hands them to one commit, which
 * gets the record only through LastGamePlayedData. The goals must be counted before the month is
 * looked at and before the preference text is taken, since both depend on the new counters.
 */
#include "core/SessionRecordSaver.h"

#include "core/CompleteDateJsonObject.h"
#include "core/FileStorageManager.h"
#include "core/GameDataScriptableObject.h"
#include "core/ISessionRecordUploader.h"
#include "core/OfflineCsvPathCourseJsonObject.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/StringExtension.h"
#include "core/SystemUtility.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/data/JsonRecord.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/storage/Utf8Bom.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <vector>

namespace {

using CourseFile = std::vector<OfflineCsvPathCourseJsonObject::Root>;

// Month and course dates are compared with this form as text, so a stored day matches only when
// written exactly like "2024-03-05".
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
// Resolves to one second, so two saves within the same second get the same name until
// TakeFreeRecordName moves one of them.
constexpr std::string_view kRecordNamePattern = "yyyyMMddHHmmss";
// A day's seconds: saves never come that close together.
constexpr int kMostRecordNameTries = 86400;

engine::LocalDateTime LocalNow() {
    return engine::LocalDateTime::FromTimePoint(engine::Time::Now());
}

std::string TodayText() {
    return engine::DateFormat::Format(LocalNow(), kDatePattern);
}

// The month as the home screen first writes it: every day of it, none completed.
CompleteDateJsonObject::Root NewMonth(const engine::LocalDateTime& today) {
    CompleteDateJsonObject::Root month;
    // Written with the pattern that MarkTodayCompleted searches by; another form here would leave
    // today unfound in a new month.
    for (const auto& date : SystemUtility::GetDates(today.year, today.month))
        month.Elements.push_back({false, engine::DateFormat::Format(date, kDatePattern)});
    return month;
}

// Edits the first root of the course in place and needs a non-empty course, because front() on an
// empty vector is undefined; MarkedCourse checks that first. When this app or today is not in the
// list, the course stays as it was.
void MarkFirstItemOfToday(CourseFile& course, const std::string& trainingType) {
    auto& elements = course.front().data;
    const auto app = std::find_if(elements.begin(), elements.end(), [](const auto& element) {
        return element.app_name == SystemUtility::KEY_APP_NAME;
    });
    if (app == elements.end()) return;
    const std::string today = TodayText();
    auto& days = app->daily_training_list;
    const auto day =
        std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.prescription_date == today; });
    if (day == days.end()) return;
    for (auto& item : day->daily_training_data) {
        engine::Log::Info("Modifies finish status of " + item.training_type.value_or("") + ", status " +
                          item.isFinished.value_or(""));
        // An item without a training type holds no value and so never equals trainingType, not
        // even an empty one. The return after the match leaves later items of the same type alone.
        if (item.training_type == trainingType) {
            item.isFinished = "1";
            return;
        }
    }
}

} // namespace

// The game is held by reference and read only by Capture, so it must live until then; allWritten
// must stay valid until the routine ends.
engine::Routine SessionRecordSaver::SaveData(const GameDataScriptableObject& game, bool* allWritten) {
    // Captured in the routine's first step: the save works on the session as it was when it started.
    co_await SaveData(Capture(game), allWritten);
}

// Takes the session by value, so the routine owns its copy across the frame wait. The flag is
// cleared first, so an early exit or a failed commit reads as not written.
engine::Routine SessionRecordSaver::SaveData(FinishedSession session, bool* allWritten) {
    if (allWritten) *allWritten = false;
    if (!session.playerConfigure) {
        engine::Log::Error("遊戲設定沒有玩家設定，無法儲存這次訓練");
        co_return;
    }
    auto& configure = *session.playerConfigure;
    configure.LastGamePlayedData = session.record;
    co_await engine::NextFrame{};

    // The record written is this session's even if another save ran in the frame between.
    TakeFreeRecordName(configure, session.record);
    // Set again because the name may just have changed, and the commit takes the record from here.
    configure.LastGamePlayedData = session.record;
    bool whole = false;
    const bool committed = CommitSession(configure, session, whole);
    if (allWritten) *allWritten = committed && whole;

    auto* requester = session.networkSourceRequester;
    if (committed && session.IsAIRecommended && requester) requester->ReportTrainingDayBehind();
    // By now the files have been dealt with, so a missing requester costs the reporting and the
    // upload but not the stored session.
    if (!requester) {
        engine::Log::Error("遊戲設定沒有後端連線，這次訓練不上傳");
        co_return;
    }
    // Behind the result: the user never waits for the backend.
    if (configure.LoginMode == SystemUtility::LoginMode::Account && SystemUtility::InternetConnectivity())
        requester->UploadStoredRecordsBehind();
}

// trainingType is a copy because the routine outlasts the call that starts it; configure is a
// reference and must outlive the routine.
engine::Routine
SessionRecordSaver::SetCompleteToDownloadedOfflineCourse(std::string trainingType,
                                                         PlayerConfigureScriptableObject& configure) {
    co_await engine::NextFrame{};
    const std::string folder = SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath();
    const std::string name(SystemUtility::DOWNLOADED_OFFLINE_COURSES);
    engine::Log::Info("Reads training local file from: " + folder);
    // A write of its own, apart from the session's commit. Nothing is written when MarkedCourse
    // finds no usable course.
    if (const auto marked = MarkedCourse(trainingType, configure))
        engine::AtomicFile::WriteTextWithBom(marked->path, marked->text);
}

// Only builds the new text and leaves the writing to the caller, so the same marking serves both a
// single write and the session's commit. A course in which no item matched still comes back as
// text.
std::optional<SessionRecordSaver::FileText>
SessionRecordSaver::MarkedCourse(const std::string& trainingType,
                                 PlayerConfigureScriptableObject& configure) {
    const std::string folder = SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath();
    const std::string name(SystemUtility::DOWNLOADED_OFFLINE_COURSES);
    const FileStorageManager storage;
    const auto file = storage.FindJSONFileWithName(configure, folder, name);
    auto course = storage.ReadJSONFileToObjectWithName<CourseFile>(configure, folder, name);
    if (!file || !course || course->empty() || course->front().data.empty()) return std::nullopt;
    MarkFirstItemOfToday(*course, trainingType);
    engine::Log::Info("GET_OFFLINE_COURSES_FROM_CSV_PATH_JSONFilePath " + folder);
    return FileText{*file, engine::json::ToJsonText(*course)};
}

FinishedSession SessionRecordSaver::Capture(const GameDataScriptableObject& game) {
    FinishedSession session;
    session.playerConfigure = game.playerConfigure;
    session.networkSourceRequester = game.networkSourceRequester;
    session.trainingType = game.trainingType;
    session.IsAIRecommended = game.IsAIRecommended;
    // Whole minutes: a 60-minute session counts 60, not the 0 of its minutes-of-the-hour part.
    session.minutes = static_cast<int>(game.limitTime().count() / 60);

    auto& record = session.record;
    // Stamped with the time of capture, whereas training_date comes from the game. The name is
    // provisional until TakeFreeRecordName has run.
    record.local_file_name = engine::DateFormat::Format(LocalNow(), kRecordNamePattern);
    record.training_ability_type = game.TrainingAbilityType;
    record.fraction = game.GerFraction();
    if (game.playerConfigure && game.playerConfigure->CurrentPlayer())
        record.member_id = game.playerConfigure->CurrentPlayer()->member_id;
    else
        engine::Log::Error("沒有目前的玩家，訓練紀錄沒有 member_id");
    record.training_type = game.trainingType;
    record.training_date = engine::DateFormat::Format(
        engine::LocalDateTime::FromTimePoint(game.training_date), "yyyy-MM-dd HH:mm:ss");
    // Seconds here, whole minutes in session.minutes: a limit of 90 seconds gives 90 and 1.
    record.training_time = static_cast<float>(game.limitTime().count());
    record.difficulty = game.GetDifficulty();
    record.total_number = game.GetTotalTopicCount();
    record.answer_number = game.GetTotalAnswerCorrectCount();
    record.ans_levelString = game.GetAnsLevelCombineString();
    record.ans_timeString = game.GetAnsTimeCombineString();
    record.maximum_score = game.MaximumScore();
    return session;
}

// The day is a filler that the pattern leaves out. The month is padded to two digits, so March
// 2024 ends in "_2024_03".
std::string SessionRecordSaver::MonthFileName(int year, int month) {
    return std::string(SystemUtility::COMPLETED_DATE) + "_" +
           engine::DateFormat::Format(engine::LocalDateTime{year, month, 1}, "yyyy_MM");
}

// With 30 minutes left, a 10-minute session leaves 20 and the week untouched. A following
// 25-minute session is clamped to 0 and takes one day off the week. Later sessions find 0 and
// return at once, which keeps the day from counting twice.
void SessionRecordSaver::CountDownGoals(PlayerConfigureScriptableObject& configure, int minutes) {
    const int before = configure.DailyRemainingMinutes();
    if (before <= 0) return;
    configure.SetDailyRemainingMinutes(std::max(0, before - minutes));
    // A training day counts once: on the save that meets the daily goal, not on later ones that day.
    const int weekly = configure.WeellyRemainingDays();
    // The minutes are read back instead of reusing the computed value: if the set changed nothing,
    // they are still above 0 and the week stays as it is.
    if (configure.DailyRemainingMinutes() == 0 && weekly > 0) configure.SetWeellyRemainingDays(weekly - 1);
}

std::optional<SessionRecordSaver::MonthMark>
SessionRecordSaver::MarkTodayCompleted(PlayerConfigureScriptableObject& configure) {
    // Read once, so the file name and the day searched for agree even when midnight passes during
    // the save.
    const auto today = LocalNow();
    const std::string folder = SystemUtility::COMPLETED_DATE_JSONFilePath();
    const std::string name = MonthFileName(today.year, today.month);
    const FileStorageManager storage;
    const std::string todayText = engine::DateFormat::Format(today, kDatePattern);
    const auto file = storage.FindJSONFileWithName(configure, folder, name);
    if (file && configure.TodayMarkedIn && configure.TodayMarkedIn->StillHolds(*file, todayText))
        return std::nullopt;
    CompleteDateJsonObject::Root month;
    if (!file) {
        month = NewMonth(today);
    } else {
        const std::string text = storage.ReadContentFrom(*file);
        auto parsed = StringExtension::IsValidJson(text)
                          ? engine::json::Parse<CompleteDateJsonObject::Root>(text)
                          : std::nullopt;
        // A damaged file is left alone; starting a new month over it would erase the days already
        // completed.
        if (!parsed) {
            engine::Log::Error("月份完成檔案損毀，今天不標記：" + name);
            return std::nullopt;
        }
        month = std::move(*parsed);
    }
    const auto element = std::find_if(month.Elements.begin(), month.Elements.end(),
                                      [&](const auto& e) { return e.CompleteDate == todayText; });
    if (element == month.Elements.end()) {
        engine::Log::Info("月份完成檔案沒有今天的日期，不標記：" + name);
        return std::nullopt;
    }
    // An existing file keeps the path it was found at; only a new month takes the player's own
    // path, which may be none.
    const auto target = file ? file : storage.PlayerJSONFile(configure, folder, name);
    if (!target) return std::nullopt;
    MonthMark mark{{*target, {}}, todayText};
    // A day already marked (in the file: a new month has none) would only be written again unchanged,
    // a synced write on every later save of the day.
    if (!element->Status) {
        element->Status = true;
        mark.file.text = engine::json::ToJsonText(month);
    }
    return mark;
}

void SessionRecordSaver::TakeFreeRecordName(const PlayerConfigureScriptableObject& configure,
                                            GamePlayedDataJsonObject& record) {
    const FileStorageManager storage;
    const std::string folder = SystemUtility::TRAINING_JSONFilePath();
    // A player without a path counts as not taken. The error_code form of exists reports failures
    // without throwing.
    const auto taken = [&](const std::string& name) {
        const auto file = storage.PlayerJSONFile(configure, folder, name);
        std::error_code error;
        return file && std::filesystem::exists(*file, error);
    };
    const std::string wanted = record.local_file_name.value_or("");
    const auto stamp = engine::DateFormat::Parse(wanted, kRecordNamePattern);
    // A free name is kept, and so is one that does not read as a time stamp, since there is no
    // second to count on from.
    if (!stamp || !taken(wanted)) return;
    auto moment = stamp->ToTimePoint();
    std::string name = wanted;
    for (int tries = 0; tries < kMostRecordNameTries && taken(name); ++tries) {
        // Steps in time, not in digits, so carries come out right: "20240131235959" moves on to
        // "20240201000000".
        moment += std::chrono::seconds(1);
        name = engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(moment), kRecordNamePattern);
    }
    engine::Log::Info("訓練紀錄 " + wanted + " 已經存在，這次訓練存為 " + name);
    record.local_file_name = name;
}

bool SessionRecordSaver::CommitSession(PlayerConfigureScriptableObject& configure,
                                       const FinishedSession& session, bool& whole) {
    // Must be taken before the goals are counted, or there would be nothing to go back to when the
    // record fails.
    const Goals before = Goals::Of(configure);
    // The goals count in memory first and reach the disk with the record, the report, the day's mark
    // and the course's: one commit, so a save cut off anywhere leaves all of the session or none.
    Guarded("goals", [&] { CountDownGoals(configure, session.minutes); });
    std::optional<MonthMark> month;
    Guarded("month file", [&] {
        // Looks at the counter just updated, so the session that takes the last remaining day from
        // 1 to 0 already marks today.
        if (configure.WeellyRemainingDays() == 0) month = MarkTodayCompleted(configure);
    });
    std::optional<FileText> course;
    if (session.IsAIRecommended) {
        Guarded("course", [&] { course = MarkedCourse(session.trainingType, configure); });
    }
    // Taken after the counting so that the text holds the new counters. It is added last below,
    // which is why landed.back() is its result.
    const auto preferences = engine::StoredPreferences::Unsaved();
    std::vector<engine::AtomicFile::Content> others;
    if (month && !month->file.text.empty())
        others.push_back({month->file.path, engine::Utf8Bom::kBytes, month->file.text});
    if (course) others.push_back({course->path, engine::Utf8Bom::kBytes, course->text});
    if (preferences) others.push_back({preferences->path, {}, preferences->text});

    std::vector<bool> landed;
    Guarded("record", [&] { landed = FileStorageManager().CommitPlayerDataAsJSONAndCSV(configure, others); });
    // An empty list means the commit threw and Guarded logged it; a false first entry means the
    // record itself did not land. Either way the counters go back.
    if (landed.empty() || !landed.front()) {
        engine::Log::Error("訓練紀錄檔沒有寫入，這次訓練不計入目標");
        before.Restore(configure);
        return false;
    }
    whole = std::all_of(landed.begin(), landed.end(), [](bool file) { return file; });
    if (!landed[1]) engine::Log::Error("訓練報表沒有更新");
    // In commit order: record, report, month file, course, preferences.
    if (preferences && landed.back()) engine::StoredPreferences::MarkSaved();
    // Slots 0 and 1 are the record and the report, so the month file is slot 2, but only if it had
    // text to write. With empty text that slot may be the course or the preferences, and the day
    // counts as landed because the file already holds it.
    const bool monthLanded = month && (month->file.text.empty() || landed[2]);
    // Remembered only after landing, because MarkTodayCompleted uses it to skip the file on later
    // saves.
    if (monthLanded) configure.TodayMarkedIn = CompletedDayMark::Of(month->file.path, month->day);
    return true;
}

SessionRecordSaver::Goals SessionRecordSaver::Goals::Of(const PlayerConfigureScriptableObject& configure) {
    return {configure.DailyRemainingMinutes(), configure.WeellyRemainingDays(), configure.DailyTrainingDate(),
            configure.WeeklyTrainingDate()};
}

// Writes back only the counters that changed. The date follows its counter, so the old stamp
// stands whatever setting the counter did to it.
void SessionRecordSaver::Goals::Restore(PlayerConfigureScriptableObject& configure) const {
    const Goals now = Of(configure);
    if (now.dailyMinutes != dailyMinutes) {
        configure.SetDailyRemainingMinutes(dailyMinutes);
        configure.SetDailyTrainingDate(dailyDate);
    }
    if (now.weeklyDays != weeklyDays) {
        configure.SetWeellyRemainingDays(weeklyDays);
        configure.SetWeeklyTrainingDate(weeklyDate);
    }
}

// Results that work assigns to the caller's variables keep their earlier value when it throws, so
// a failed month or course step leaves an empty optional and the save goes on without it.
// Exceptions not derived from std::exception pass through.
void SessionRecordSaver::Guarded(const char* step, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("儲存訓練時「") + step + "」失敗，略過這一步：" +
                           engine::ExceptionText::Of(error));
    }
}
