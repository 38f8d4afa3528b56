#pragma once

#include "engine/data/Parse.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Number-to-text in the invariant form, never the process locale.
class Format {
public:
    static std::string Int(long long value);
    // With "," between thousands: 1234567 -> "1,234,567".
    static std::string Grouped(long long value);
    // A float's default text: up to 7 significant digits, trailing zeros dropped (12.5, 20, 66.66667),
    // exponent form "1E+07" from 1e7 on and below 1e-4.
    static std::string Float(float value);
    // As Float with up to 15 significant digits.
    static std::string Double(double value);
    // Exactly decimals digits after the point: Fixed(50, 2) -> "50.00".
    static std::string Fixed(double value, int decimals);

    static std::string Text(std::string_view value) { return std::string(value); }
    static std::string Text(const char* value) {
        return value == nullptr ? std::string() : std::string(value);
    }
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(bool value) { return value ? "True" : "False"; }
    static std::string Text(char value) { return std::string(1, value); }
    static std::string Text(float value) { return Float(value); }
    static std::string Text(double value) { return Double(value); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) static std::string Text(T value) {
        return Int(static_cast<long long>(value));
    }

    // Replaces "{0}", "{1}", … with the arguments' default texts; "{{" and "}}" give braces.
    // A placeholder without an argument, or with a format suffix ("{0:N2}"), is kept as written.
    template <class... Args> static std::string Template(std::string_view pattern, const Args&... args) {
        return TemplateOf(pattern, {Text(args)...});
    }
    static std::string TemplateOf(std::string_view pattern, std::initializer_list<std::string> arguments);
};

} // namespace engine
