#pragma once

#include "core/FinishedSession.h"

#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class GameDataScriptableObject;
class PlayerConfigureScriptableObject;

// Turns a finished session into its stored record: the record is written, the CSV report is rebuilt,
// the goals are counted down, the day is marked in the month file, a course item is marked and the
// stored records are uploaded. The files reach the disk as one commit whose first file is the record
// (a record never replaces another: a taken name moves to the next free second), so the next start
// finds all of the session or none of it. A damaged month or course file costs its own mark only.
class SessionRecordSaver {
public:
    SessionRecordSaver() = delete;

    // allWritten, when given, is set once the save is done: whether every file of the save (record,
    // report, goal counters, month file, course) reached the disk.
    static engine::Routine SaveData(const GameDataScriptableObject& game, bool* allWritten = nullptr);
    static engine::Routine SaveData(FinishedSession session, bool* allWritten = nullptr);
    // Marks the first item of trainingType in today's course of this app as finished.
    static engine::Routine SetCompleteToDownloadedOfflineCourse(std::string trainingType,
                                                                PlayerConfigureScriptableObject& configure);

    // The game's answers and settings as the session record, stamped now.
    [[nodiscard]] static FinishedSession Capture(const GameDataScriptableObject& game);

    // "COMPLETED_DATE_yyyy_MM", the month file's name.
    [[nodiscard]] static std::string MonthFileName(int year, int month);

private:
    struct FileText {
        std::filesystem::path path;
        std::string text;
    };
    // The month file with today marked (no text when the day was marked already) and the day.
    struct MonthMark {
        FileText file;
        std::string day;
    };
    // The goal counters as they were before a save, put back when its record could not be written.
    struct Goals {
        int dailyMinutes = 0;
        int weeklyDays = 0;
        std::string dailyDate;
        std::string weeklyDate;
        static Goals Of(const PlayerConfigureScriptableObject& configure);
        void Restore(PlayerConfigureScriptableObject& configure) const;
    };

    static void CountDownGoals(PlayerConfigureScriptableObject& configure, int minutes);
    static std::optional<MonthMark> MarkTodayCompleted(PlayerConfigureScriptableObject& configure);
    static std::optional<FileText> MarkedCourse(const std::string& trainingType,
                                                PlayerConfigureScriptableObject& configure);
    static void TakeFreeRecordName(const PlayerConfigureScriptableObject& configure,
                                   GamePlayedDataJsonObject& record);
    // Whether the session's files were committed (whole: every one of them); without it the goals are
    // as they were.
    static bool CommitSession(PlayerConfigureScriptableObject& configure, const FinishedSession& session,
                              bool& whole);
    static void Guarded(const char* step, const std::function<void()>& work);
};
