#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Code-point helpers for text entry; invalid bytes count as one character each.
class Utf8 {
public:
    [[nodiscard]] static std::vector<std::string_view> Split(std::string_view text);
    [[nodiscard]] static std::size_t Length(std::string_view text) { return Split(text).size(); }
    [[nodiscard]] static char32_t Decode(std::string_view character);
};

} // namespace engine::ui
