/*
 * Builds text for numbers with std::to_chars and std::to_string, and fills numbered placeholders
 * in patterns. Float and Double differ in the precision they hand to General, which settles the
 * special values before it formats. Fixed borrows General for infinities and NaN and formats
 * finite values itself. TemplateOf receives arguments already turned into text and makes a single
 * pass over the pattern, so text that came from an argument is not searched for placeholders.
 */
#include "engine/data/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace {

// to_chars's general form with a precision behaves like printf's %g, without the locale.
template <class T> std::string General(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it loses the sign that to_chars would write.
    if (value == 0) return "0";
    std::array<char, 64> digits{};
    auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::general, precision);
    if (failure != std::errc()) return {};
    std::string text(digits.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// Tells "-0.00" (true) from "-0.01" (false), so Fixed can drop a sign that no longer means
// anything.
bool AllZeroDigits(std::string_view text) {
    for (char c : text)
        if (c != '0' && c != '.' && c != '-') return false;
    return true;
}

// Only bare digits count as a placeholder: "{0}" but not "{0:N2}" or "{ 0}".
std::optional<std::size_t> PlaceholderIndex(std::string_view inside) {
    // The empty test is needed because find_first_not_of also gives npos for empty text, and "{}"
    // must stay as written.
    if (inside.empty() || inside.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    auto index = Parse::Int(inside);
    // Digits too large for an int fail here, and the placeholder is kept as text.
    if (!index) return std::nullopt;
    return static_cast<std::size_t>(*index);
}

} // namespace

std::string Format::Int(long long value) {
    return std::to_string(value);
}

std::string Format::Grouped(long long value) {
    std::string digits = std::to_string(value);
    std::size_t firstDigit = digits.front() == '-' ? 1 : 0;
    // Works from the right so earlier positions stay valid: "-1234567" becomes "-1234,567", then
    // "-1,234,567". Counting from firstDigit keeps "-123" from turning into "-,123".
    for (auto position = digits.size(); position > firstDigit + 3; position -= 3)
        digits.insert(position - 3, ",");
    return digits;
}

std::string Format::Float(float value) {
    return General(value, 7);
}

std::string Format::Double(double value) {
    return General(value, 15);
}

std::string Format::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return General(value, 15);
    if (decimals < 0) decimals = 0;
    // The largest double has 309 digits before the point; with a sign and the point that is 311,
    // so 330 leaves room beyond the decimals.
    std::vector<char> digits(static_cast<std::size_t>(decimals) + 330);
    auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed, decimals);
    if (failure != std::errc()) return {};
    std::string text(digits.data(), end);
    // A value that rounds to zero is written without a sign.
    if (text.front() == '-' && AllZeroDigits(text)) text.erase(0, 1);
    return text;
}

std::string Format::TemplateOf(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = pattern.find('}', i);
        auto index = close == std::string_view::npos ? std::nullopt
                                                     : PlaceholderIndex(pattern.substr(i + 1, close - i - 1));
        // Just the brace is copied here; the following characters then go through the loop as
        // ordinary text.
        if (!index || *index >= arguments.size()) {
            out += c;
            continue;
        }
        out += *(arguments.begin() + *index);
        i = close;
    }
    return out;
}

} // namespace engine
