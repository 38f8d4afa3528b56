/*
 * Holds the non-template half of the record mapping: lenient scalar conversions, key paths, error
 * wording and the parse step. The conversions return an empty optional when a value does not fit,
 * and the Read templates in the header turn that into a Mismatch message. Integers and reals are
 * also accepted as text, which goes through the strict readers of Parse.
 */
#include "engine/data/JsonRecord.h"

#include "engine/core/ExceptionText.h"
#include "engine/data/Parse.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::json::detail {

namespace {

std::optional<long long> WholeFromReal(double number) {
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    // Converting a double outside the range of long long is undefined, so the bounds sit just
    // inside its limits of about 9.22e18.
    if (number < -9.2e18 || number > 9.2e18) return std::nullopt;
    return static_cast<long long>(number);
}

} // namespace

std::string LiteralText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<long long> WholeNumberFrom(const Json& value) {
    // Unsigned values come first because is_number_integer is true for them too, and reading one
    // above the long long maximum as signed would wrap to a negative number.
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(number);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number_float()) return WholeFromReal(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Trying whole digits first keeps large values exact: "9007199254740993" read as a double
        // would end in 2. The second try admits forms such as "1e3" and "12.0".
        if (auto whole = Parse::LongLong(text)) return whole;
        if (auto real = Parse::Double(text)) return WholeFromReal(*real);
    }
    return std::nullopt;
}

std::optional<unsigned long long> UnsignedNumberFrom(const Json& value) {
    // Values above the long long maximum are reachable through this branch alone; text and reals
    // pass through the signed range below.
    if (value.is_number_unsigned()) return value.get<unsigned long long>();
    auto whole = WholeNumberFrom(value);
    if (!whole || *whole < 0) return std::nullopt;
    return static_cast<unsigned long long>(*whole);
}

std::optional<double> RealNumberFrom(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return Parse::Double(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> BoolFrom(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // An integer other than 0 counts as true, while a real such as 1.0 is refused, and so is the
    // text "1".
    if (value.is_number_integer()) return value.get<long long>() != 0;
    if (value.is_string()) return Parse::Bool(value.get_ref<const std::string&>());
    return std::nullopt;
}

Json FloatToJson(float value) {
    // JSON has no infinity or NaN, so these are written as null.
    if (!std::isfinite(value)) return Json(nullptr);
    std::array<char, 64> digits{};
    auto [end, failure] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    if (failure != std::errc()) return Json(static_cast<double>(value));
    double widened = 0;
    // Reading the float's own shortest digits back as a double gives 0.1 for 0.1f; a direct cast
    // would be written as 0.10000000149011612.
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
    // The root has an empty path, so its keys get no leading dot: "player", then "player.age".
    if (parent.empty()) return std::string(key);
    return parent + "." + std::string(key);
}

std::string IndexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

// For example: key "player.age": expected a whole number, got list.
std::string Mismatch(const std::string& path, std::string_view expected, const Json& value) {
    std::string where = path.empty() ? std::string("the document") : "key \"" + path + "\"";
    return where + ": expected " + std::string(expected) + ", got " + TypeName(value);
}

ParseResult<Json> ParseDocument(std::string_view text) {
    ParseResult<Json> result;
    try {
        // The value is set only when parsing finishes, so an empty value is the sign of failure
        // and error then holds the reason.
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        result.error = "not valid JSON: " + ExceptionText::Of(failure);
    }
    return result;
}

} // namespace engine::json::detail
