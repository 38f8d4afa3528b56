#pragma once

#include <optional>
#include <string>
#include <vector>

// The downloaded course file: a JSON array of Root (JSON despite the "csv" in its key name).
struct OfflineCsvPathCourseJsonObject {
    struct DailyElement {
        std::optional<std::string> training_type;
        std::optional<std::string> training_time; // minutes
        std::optional<std::string> difficulty;
        std::optional<std::string> isFinished; // "1" done, anything else open

        template <class V> void Fields(V& v) {
            v("training_type", training_type);
            v("training_time", training_time);
            v("difficulty", difficulty);
            v("isFinished", isFinished);
        }
    };

    struct DailyList {
        std::optional<std::string> prescription_date; // "yyyy-MM-dd"
        std::vector<DailyElement> daily_training_data;

        template <class V> void Fields(V& v) {
            v("prescription_date", prescription_date);
            v("daily_training_data", daily_training_data);
        }
    };

    struct Element {
        std::optional<std::string> app_name;
        std::vector<DailyList> daily_training_list;

        template <class V> void Fields(V& v) {
            v("app_name", app_name);
            v("daily_training_list", daily_training_list);
        }
    };

    struct Root {
        std::vector<Element> data;

        template <class V> void Fields(V& v) { v("data", data); }
    };
};
