/*
 * Reads numbers and booleans from text, accepting the whole trimmed text or nothing. The public
 * number readers go through two templates, WholeNumber and RealNumber, which trim, drop a plus
 * sign and let std::from_chars convert without regard to the locale. Failure is an empty optional,
 * so a parsed 0 stays distinct from bad input.
 */
#include "engine/data/Parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The sign is dropped here because from_chars refuses a leading '+'.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus so that it is refused later; without the test it would be read as -5.
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) text.remove_prefix(1);
    return text;
}

// [-]digits[.digits][(e|E)[+|-]digits], with at least one mantissa digit; no inf, nan or hex.
bool IsPlainReal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    // Refuses "." and "-", while "5." and ".5" each have a digit and pass.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++exponentDigits;
        // An exponent mark needs digits after it, so "1e" and "1e+" fail.
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

template <class T> std::optional<T> WholeNumber(std::string_view text) {
    text = WithoutPlus(Parse::TrimWhiteSpace(text));
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '-')) return std::nullopt;
    T number{};
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end must be checked to refuse
    // "12x". A value too large for T is reported as a failure, not clipped.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class T> std::optional<T> RealNumber(std::string_view text) {
    text = WithoutPlus(Parse::TrimWhiteSpace(text));
    // The form is checked first because from_chars would itself accept "inf" and "nan".
    if (!IsPlainReal(text)) return std::nullopt;
    T number{};
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

// The result is a view into the caller's characters and must not outlive them. Blank text gives an
// empty view.
std::string_view Parse::TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n\v\f";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::optional<int> Parse::Int(std::string_view text) {
    return WholeNumber<int>(text);
}

std::optional<long long> Parse::LongLong(std::string_view text) {
    return WholeNumber<long long>(text);
}

std::optional<float> Parse::Float(std::string_view text) {
    return RealNumber<float>(text);
}

std::optional<double> Parse::Double(std::string_view text) {
    return RealNumber<double>(text);
}

std::optional<bool> Parse::Bool(std::string_view text) {
    text = TrimWhiteSpace(text);
    auto equalsIgnoringCase = [text](std::string_view word) {
        // Comparing lengths first keeps the index within both texts and stops "trueish" from
        // matching.
        if (text.size() != word.size()) return false;
        // Only the input is lowered, so word must be given in lower case. The cast to unsigned
        // char is required because tolower is undefined for negative values other than EOF.
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

} // namespace engine
