/*
 * Reads optional course text as an optional whole number, either silently or with a log entry on
 * failure, and leaves the fallback to the caller.
 */
#include "screens/training/CourseText.h"

#include "engine/core/Log.h"
#include "engine/data/Parse.h"

std::optional<int> CourseText::WholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return engine::Parse::Int(*text);
}

std::optional<int> CourseText::WholeNumberOrLog(const std::optional<std::string>& text,
                                                std::string_view field, std::string_view trainingType) {
    auto number = WholeNumber(text);
    if (!number)
        engine::Log::Error("Course item " + std::string(trainingType) + ": " + std::string(field) + " \"" +
                           text.value_or("<none>") +
                           "\" is not a whole number; the game keeps its own value");
    return number;
}
