#pragma once

#include <optional>
#include <string>
#include <vector>

// Reply of the offline-course request: where each member's course file lies.
struct OfflineCourseJsonObject {
    struct Element {
        std::optional<std::string> member_id;
        std::optional<std::string> member_code;
        std::optional<std::string> course_csv_path; // absolute URL of the course file

        template <class V> void Fields(V& v) {
            v("member_id", member_id);
            v("member_code", member_code);
            v("course_csv_path", course_csv_path);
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
