#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads the text fields of a course item ("0" open, "1" done; minutes and difficulty as digits).
class CourseText {
public:
    CourseText() = delete;

    // The whole number the text holds; none for a missing text or one that is not a whole number.
    [[nodiscard]] static std::optional<int> WholeNumber(const std::optional<std::string>& text);
    // The whole number, or none with an error log naming the field and the game.
    [[nodiscard]] static std::optional<int> WholeNumberOrLog(const std::optional<std::string>& text,
                                                             std::string_view field,
                                                             std::string_view trainingType);
    [[nodiscard]] static bool IsExactly(const std::optional<std::string>& text, std::string_view value) {
        return text && *text == value;
    }
};
