#include "engine/data/JsonRecord.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::json::detail {

namespace {

std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::optional<long long> WholeNumberFromText(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long number = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<double> RealNumberFromText(std::string_view text) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<long long> WholeFromReal(double number) {
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    if (number < -9.2e18 || number > 9.2e18) return std::nullopt;
    return static_cast<long long>(number);
}

} // namespace

std::string LiteralText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<long long> WholeNumberFrom(const Json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(number);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) return WholeFromReal(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (auto whole = WholeNumberFromText(text)) return whole;
        if (auto real = RealNumberFromText(text)) return WholeFromReal(*real);
    }
    return std::nullopt;
}

std::optional<unsigned long long> UnsignedNumberFrom(const Json& value) {
    if (value.is_number_unsigned()) return value.get<unsigned long long>();
    auto whole = WholeNumberFrom(value);
    if (!whole || *whole < 0) return std::nullopt;
    return static_cast<unsigned long long>(*whole);
}

std::optional<double> RealNumberFrom(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return RealNumberFromText(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> BoolFrom(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<long long>() != 0;
    if (value.is_string()) {
        auto text = TrimSpaces(value.get_ref<const std::string&>());
        auto equalsIgnoringCase = [text](std::string_view word) {
            if (text.size() != word.size()) return false;
            for (std::size_t i = 0; i < word.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
            return true;
        };
        if (equalsIgnoringCase("true")) return true;
        if (equalsIgnoringCase("false")) return false;
    }
    return std::nullopt;
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return Json(nullptr);
    std::array<char, 64> digits{};
    auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (failure != std::errc()) return Json(static_cast<double>(value));
    double widened = 0;
    std::from_chars(digits.data(), end, widened);
    return Json(widened);
}

std::string TypeName(const Json& value) {
    if (value.is_number()) return "number";
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true/false";
    if (value.is_array()) return "list";
    return value.type_name();
}

std::string ChildPath(const std::string& parent, std::string_view key) {
    if (parent.empty()) return std::string(key);
    return parent + "." + std::string(key);
}

std::string IndexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

std::string Mismatch(const std::string& path, std::string_view expected, const Json& value) {
    std::string where = path.empty() ? std::string("the document") : "key \"" + path + "\"";
    return where + ": expected " + std::string(expected) + ", got " + TypeName(value);
}

ParseResult<Json> ParseDocument(std::string_view text) {
    ParseResult<Json> result;
    try {
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        result.error = std::string("not valid JSON: ") + failure.what();
    }
    return result;
}

} // namespace engine::json::detail
