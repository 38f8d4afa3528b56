#pragma once

#include "core/TrainingNormJsonObjectElement.h"

#include <optional>
#include <string>
#include <vector>

// Age norms of one game. training_type is not in the reply: the client sets it before caching.
struct TrainingNormJsonObject {
    std::optional<std::string> training_type;
    std::optional<std::string> code;
    std::optional<std::string> message;
    std::vector<TrainingNormJsonObjectElement> data;

    template <class V> void Fields(V& v) {
        v("training_type", training_type);
        v("code", code);
        v("message", message);
        v("data", data);
    }
};
