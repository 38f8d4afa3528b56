#pragma once

#include "core/FinishedSession.h"

#include "engine/routine/Routine.h"

#include <functional>
#include <string>

class GameDataScriptableObject;
class PlayerConfigureScriptableObject;

// Turns a finished session into its stored record: the record is written, the CSV report is rebuilt,
// the goals are counted down, the day is marked in the month file, a course item is marked and the
// stored records are uploaded. Each step is guarded, so a damaged file costs that step only; the
// record goes first, so nothing counts a session whose record is not on disk.
class SessionRecordSaver {
public:
    SessionRecordSaver() = delete;

    // allWritten, when given, is set once the save is done: whether every file of the save (record,
    // report, goal counters, month file) reached the disk.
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
    static void CountDownGoals(PlayerConfigureScriptableObject& configure, int minutes);
    // False when the month file could not be written; a damaged or dateless one is left alone.
    static bool MarkTodayCompleted(PlayerConfigureScriptableObject& configure);
    // Whether the record, the report and the goal counters were written; the report follows the
    // record either way.
    static bool WriteRecordAndReport(PlayerConfigureScriptableObject& configure);
    static void Guarded(const char* step, const std::function<void()>& work);
};
