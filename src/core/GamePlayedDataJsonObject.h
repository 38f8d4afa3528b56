#pragma once

#include "core/SystemUtility.h"

#include <optional>
#include <string>

// One finished session, as stored in the player's TRAINING folder and uploaded.
struct GamePlayedDataJsonObject {
    std::optional<std::string> local_file_name; // "yyyyMMddHHmmss", also the file stem
    SystemUtility::TrainingAbilityType training_ability_type{};
    int maximum_score = 0;
    std::optional<std::string> member_id;
    std::optional<std::string> training_type;
    std::optional<std::string> training_date; // "yyyy-MM-dd HH:mm:ss", local time
    float training_time = 0.0f;               // seconds
    int total_number = 0;
    int answer_number = 0;
    int fraction = 0;
    int difficulty = 0;
    std::optional<std::string> ans_levelString;
    std::optional<std::string> ans_timeString;

    template <class V> void Fields(V& v) {
        v("local_file_name", local_file_name);
        v("training_ability_type", training_ability_type);
        v("maximum_score", maximum_score);
        v("member_id", member_id);
        v("training_type", training_type);
        v("training_date", training_date);
        v("training_time", training_time);
        v("total_number", total_number);
        v("answer_number", answer_number);
        v("fraction", fraction);
        v("difficulty", difficulty);
        v("ans_levelString", ans_levelString);
        v("ans_timeString", ans_timeString);
    }
};
