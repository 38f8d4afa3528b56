#pragma once

#include "core/FinishedSession.h"

#include "engine/routine/Routine.h"

#include <functional>
#include <string>

class GameDataScriptableObject;
class PlayerConfigureScriptableObject;

// Turns a finished session into its stored record: the goals are counted down, the day is marked in
// the month file, the CSV report is rebuilt, the record is written, a course item is marked and the
// stored records are uploaded. Each step is guarded, so a damaged file costs that step only and the
// record itself is always written.
class SessionRecordSaver {
public:
    SessionRecordSaver() = delete;

    static engine::Routine SaveData(const GameDataScriptableObject& game);
    static engine::Routine SaveData(FinishedSession session);
    // Marks the first item of trainingType in today's course of this app as finished.
    static engine::Routine SetCompleteToDownloadedOfflineCourse(std::string trainingType,
                                                                PlayerConfigureScriptableObject& configure);

    // The game's answers and settings as the session record, stamped now.
    [[nodiscard]] static FinishedSession Capture(const GameDataScriptableObject& game);

    // "COMPLETED_DATE_yyyy_MM", the month file's name.
    [[nodiscard]] static std::string MonthFileName(int year, int month);

private:
    static void CountDownGoals(PlayerConfigureScriptableObject& configure, int minutes);
    static void MarkTodayCompleted(PlayerConfigureScriptableObject& configure);
    static void WriteReportAndRecord(PlayerConfigureScriptableObject& configure);
    static void Guarded(const char* step, const std::function<void()>& work);
};
