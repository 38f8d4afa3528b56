#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A reference to one entry of a string table, resolved in the current locale when asked.
struct LocalizedString {
    std::string table;
    std::string entry;

    [[nodiscard]] bool IsEmpty() const { return table.empty() || entry.empty(); }

    // The entry's text with "{0}".."{n}" filled from args; the entry name itself when no table has it,
    // so a missing text is visible; "" for an empty reference.
    [[nodiscard]] std::string GetLocalizedString(const std::vector<std::string>& args) const;

    template <typename... Args> [[nodiscard]] std::string GetLocalizedString(const Args&... args) const {
        return GetLocalizedString(std::vector<std::string>{ToArgument(args)...});
    }

    bool operator==(const LocalizedString&) const = default;

private:
    template <typename T> static std::string ToArgument(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            static_assert(std::integral<T>, "format floating-point arguments before passing them");
            return std::to_string(value);
        }
    }
};

} // namespace engine
