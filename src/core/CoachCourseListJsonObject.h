#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One day's course list. Items are shared: the AI list, the displayed list and the coach runner hold
// the same objects, so marking one finished marks it everywhere.
struct CoachCourseListJsonObject {
    struct Data {
        std::optional<std::string> trainingType;
        std::optional<std::string> trainingTime; // minutes, digits
        std::optional<std::string> difficulty;
        std::optional<std::string> isFinished; // "0" open, "1" done
        bool isAI = false;

        template <class V> void Fields(V& v) {
            v("trainingType", trainingType);
            v("trainingTime", trainingTime);
            v("difficulty", difficulty);
            v("isFinished", isFinished);
            v("isAI", isAI);
        }
    };

    struct Root {
        std::optional<std::string> count;
        std::optional<std::string> account;
        std::optional<std::string> memberCode;
        std::vector<std::shared_ptr<Data>> data;

        template <class V> void Fields(V& v) {
            v("count", count);
            v("account", account);
            v("memberCode", memberCode);
            v("data", data);
        }
    };
};
