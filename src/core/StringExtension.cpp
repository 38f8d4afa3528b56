/*
 * Screens text for the outline of a JSON object or array without parsing it.
 */
#include "core/StringExtension.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

} // namespace

bool StringExtension::IsValidJson(std::string_view strInput) {
    const std::string_view text = Trimmed(strInput);
    // Blank text comes back from Trimmed empty, and front() and back() need at least one
    // character.
    if (text.size() < 2) return false;
    return (text.front() == '{' && text.back() == '}') || (text.front() == '[' && text.back() == ']');
}
