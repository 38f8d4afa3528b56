#pragma once

#include "core/DailyTrainingDataJsonObject.h"

#include "engine/data/JsonRecord.h"

#include <optional>
#include <string>
#include <vector>

// The record of the file shared with the companion apps (JSON despite its ".csv" name).
struct QuelmarTableJsonObject {
    // Never read or set here; kept as whatever JSON the companion apps wrote.
    engine::json::Json moreSPOZ;
    // Package ids of the companion apps that the launcher enables.
    std::vector<std::string> Table;
    // 1 when an app was asked to open today's course, 0 after a reset.
    int OpenCourse = 0;
    // The shared group account, server-enciphered.
    std::optional<std::string> account;
    // The current player's member_code, as held.
    std::optional<std::string> member_code;
    engine::json::Json presetSPOZ;
    // The app asked to open the course.
    std::optional<std::string> TrainingAPP;
    std::vector<DailyTrainingDataJsonObject::Data> TodayCourse;

    template <class V> void Fields(V& v) {
        v("moreSPOZ", moreSPOZ);
        v("Table", Table);
        v("OpenCourse", OpenCourse);
        v("account", account);
        v("member_code", member_code);
        v("presetSPOZ", presetSPOZ);
        v("TrainingAPP", TrainingAPP);
        v("TodayCourse", TodayCourse);
    }
};
