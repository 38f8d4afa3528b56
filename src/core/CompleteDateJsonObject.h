#pragma once

#include <optional>
#include <string>
#include <vector>

// A player's month file of completed days: one element per day of the month, day 1 first.
struct CompleteDateJsonObject {
    struct Element {
        bool Status = false;                     // the weekly goal was completed that day
        std::optional<std::string> CompleteDate; // "yyyy-MM-dd"

        template <class V> void Fields(V& v) {
            v("Status", Status);
            v("CompleteDate", CompleteDate);
        }
    };

    struct Root {
        std::vector<Element> Elements;

        template <class V> void Fields(V& v) { v("Elements", Elements); }
    };
};
