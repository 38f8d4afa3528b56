/*
 * Copies a template in one pass from left to right, putting arguments in place of numbered
 * placeholders. Doubled braces are tested first, then a placeholder, and whatever is neither is
 * copied one character at a time. Inserted arguments are not scanned again, so braces inside them
 * stay as they are.
 */
#include "engine/i18n/SmartTemplate.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kMaxIndexDigits = 6;

struct Placeholder {
    std::size_t index;
    std::size_t length; // braces included
};

// A placeholder "{digits}" starting at `open`, if there is one.
std::optional<Placeholder> PlaceholderAt(std::string_view text, std::size_t open) {
    std::size_t index = 0;
    std::size_t pos = open + 1;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        // The first digit sits at distance 1, so a seventh digit gives up here; index stays at
        // most 999999 and cannot overflow.
        if (pos - open > kMaxIndexDigits) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    // Turns down "{}", an unclosed "{12" and "{1a}".
    if (pos == open + 1 || pos >= text.size() || text[pos] != '}') return std::nullopt;
    return Placeholder{index, pos - open + 1};
}

bool IsDoubled(std::string_view text, std::size_t pos) {
    return pos + 1 < text.size() && text[pos + 1] == text[pos];
}

} // namespace

std::string SmartTemplate::Render(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        // Must come before the placeholder test: "{{0}}" gives "{0}", not a brace around the
        // argument.
        if ((c == '{' || c == '}') && IsDoubled(text, pos)) {
            out.push_back(c);
            pos += 2;
            continue;
        }
        if (c == '{') {
            if (auto placeholder = PlaceholderAt(text, pos);
                placeholder && placeholder->index < args.size()) {
                out += args[placeholder->index];
                pos += placeholder->length;
                continue;
            }
        }
        out.push_back(c);
        ++pos;
    }
    return out;
}

} // namespace engine
