#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Strict number readers in the invariant form, the one rule for every number the app reads: white
// space around the number is ignored, one sign ("+" or "-") may lead, with nothing between it and the
// digits; reals may add a decimal point and an exponent. Anything else, or a value out of range, fails.
class Parse {
public:
    static std::optional<int> Int(std::string_view text);
    static std::optional<long long> LongLong(std::string_view text);
    static std::optional<float> Float(std::string_view text);
    static std::optional<double> Double(std::string_view text);
    // "true"/"false" in any letter case.
    static std::optional<bool> Bool(std::string_view text);

    static std::string_view TrimWhiteSpace(std::string_view text);
};

} // namespace engine
