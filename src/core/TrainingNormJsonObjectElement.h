#pragma once

#include <optional>
#include <string>

// One age row of a game's norm table; every value is digits as text.
struct TrainingNormJsonObjectElement {
    std::optional<std::string> age; // age-range index
    std::optional<std::string> norm_p10;
    std::optional<std::string> norm_p30;
    std::optional<std::string> norm_p50;
    std::optional<std::string> norm_p70;
    std::optional<std::string> norm_p90;
    std::optional<std::string> avg_score;

    template <class V> void Fields(V& v) {
        v("age", age);
        v("norm_p10", norm_p10);
        v("norm_p30", norm_p30);
        v("norm_p50", norm_p50);
        v("norm_p70", norm_p70);
        v("norm_p90", norm_p90);
        v("avg_score", avg_score);
    }
};
