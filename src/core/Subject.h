#pragma once

#include <optional>
#include <string>

// One app's course status inside a player's record; carried, never interpreted.
struct Subject {
    std::optional<std::string> app_name;
    std::optional<std::string> is_finish;

    template <class V> void Fields(V& v) {
        v("app_name", app_name);
        v("is_finish", is_finish);
    }
};
