/*
 * Mirrors a nested JSON reply: a root with a code, a message and a list of elements, each holding
 * its own list of training entries. Each struct names its keys in a Fields template, so the
 * visitor passed in decides what happens to each key and member.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

// Reply of the all-apps training-day request; Data is also the companion file's course item.
struct DailyTrainingDataJsonObject {
    struct Data {
        std::optional<std::string> trainingType;
        std::optional<std::string> trainingTime;
        std::optional<std::string> difficulty;
        std::optional<std::string> isFinished;

        // The quoted keys are the wire names and must stay as the JSON has them; the members can
        // be renamed freely.
        template <class V> void Fields(V& v) {
            v("trainingType", trainingType);
            v("trainingTime", trainingTime);
            v("difficulty", difficulty);
            v("isFinished", isFinished);
        }
    };

    struct Element {
        std::optional<std::string> app_name;
        std::vector<Data> daily_training_data;

        template <class V> void Fields(V& v) {
            v("app_name", app_name);
            v("daily_training_data", daily_training_data);
        }
    };

    struct Root {
        std::optional<std::string> code;
        std::optional<std::string> message;
        std::vector<Element> data;

        template <class V> void Fields(V& v) {
            v("code", code);
            v("message", message);
            v("data", data);
        }
    };
};
