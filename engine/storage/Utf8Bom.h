#pragma once

#include <string>
#include <string_view>

namespace engine {

// The UTF-8 byte-order mark EF BB BF that the app's text files begin with.
class Utf8Bom {
public:
    static constexpr std::string_view kBytes = "\xEF\xBB\xBF";

    static bool StartsWith(std::string_view text) { return text.substr(0, kBytes.size()) == kBytes; }
    static std::string_view Strip(std::string_view text) {
        return StartsWith(text) ? text.substr(kBytes.size()) : text;
    }
    static std::string Prepend(std::string_view text) { return std::string(kBytes) + std::string(text); }
};

} // namespace engine
