/*
 * Expands a text in one left-to-right pass, copying it to the output and replacing what the two
 * brace parsers recognize at the current position. Both parsers only look: they return the parsed
 * index and the full length, and the render loop checks the index against the arguments and moves
 * on. Inserted arguments are never scanned again, so braces inside them stay literal.
 */
#include "engine/i18n/SmartTemplate.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

// Six digits keep the index at 999999 or less, so building it cannot overflow; a seventh digit
// makes the parser give up.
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
        if (pos - open > kMaxIndexDigits) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == open + 1 || pos >= text.size() || text[pos] != '}') return std::nullopt;
    return Placeholder{index, pos - open + 1};
}

// The two forms are views into the scanned text, so they are valid only as long as it is.
struct Plural {
    std::size_t index;
    std::string_view one, other;
    std::size_t length; // braces included
};

// A plural choice "{digits:plural:one|other}" starting at `open`, if there is one.
std::optional<Plural> PluralAt(std::string_view text, std::size_t open) {
    constexpr std::string_view kTag = ":plural:";
    std::size_t pos = open + 1;
    std::size_t index = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        if (pos - open > kMaxIndexDigits) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == open + 1 || text.substr(pos, kTag.size()) != kTag) return std::nullopt;
    pos += kTag.size();
    // Searching for either brace rejects forms that contain an opening one. In
    // "{0:plural:day|days}" the closing brace is at offset 18, which gives length 19.
    const std::size_t close = text.find_first_of("{}", pos);
    if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
    const std::string_view forms = text.substr(pos, close - pos);
    const std::size_t bar = forms.find('|');
    if (bar == std::string_view::npos || forms.find('|', bar + 1) != std::string_view::npos)
        return std::nullopt;
    return Plural{index, forms.substr(0, bar), forms.substr(bar + 1), close - open + 1};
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
        // Doubled braces must be tested before placeholders: "{{0}}" gives "{0}" whatever argument
        // 0 is.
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
            if (auto plural = PluralAt(text, pos); plural && plural->index < args.size()) {
                // The comparison is on text, so "01" or "1.0" picks the second form.
                out += args[plural->index] == "1" ? plural->one : plural->other;
                pos += plural->length;
                continue;
            }
        }
        out.push_back(c);
        ++pos;
    }
    return out;
}

} // namespace engine
