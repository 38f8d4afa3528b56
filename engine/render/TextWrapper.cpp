/*
 * Breaks text into lines in two stages: Segments cuts a paragraph into pieces that must stay
 * whole, and WrapParagraph packs those pieces greedily into lines. Widths come only from the
 * caller's measure function, and trailing blanks are trimmed before measuring, so they never push
 * a word to the next line. WidestUnbreakable uses the same pieces, which keeps its answer in step
 * with where Wrap may break.
 */
#include "engine/render/TextWrapper.h"

#include "engine/render/Utf8.h"

#include <algorithm>

namespace engine::render {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    // The ideographic space is three bytes in UTF-8, so it is removed as a unit; the recursion
    // then handles mixed runs of both kinds of blank.
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, "\u3000") == 0)
        return TrimRight(s.substr(0, s.size() - 3));
    return s;
}

} // namespace

std::vector<std::string> TextWrapper::Wrap(std::string_view text, int maxWidth, const Measure& measure,
                                           bool splitLongWords) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs once more after a final "\n", so "a\n" gives "a" and an empty line, and empty text
    // gives one empty line.
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (maxWidth <= 0)
            lines.push_back(TrimRight(std::string(paragraph)));
        else
            WrapParagraph(paragraph, maxWidth, measure, splitLongWords, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

int TextWrapper::WidestUnbreakable(std::string_view text, const Measure& measure) {
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        for (const std::string& segment : Segments(text.substr(start, end - start)))
            widest = std::max(widest, measure(TrimRight(segment)));
        start = end + 1;
    }
    return widest;
}

// Pieces that never break inside: a word with its trailing spaces, a katakana word, or one wide character
// with the punctuation that follows it.
std::vector<std::string> TextWrapper::Segments(std::string_view paragraph) {
    std::vector<std::string> segments;
    std::string current;
    bool breakBefore = false;
    bool inKatakanaWord = false;
    std::size_t at = 0;
    while (at < paragraph.size()) {
        std::size_t from = at;
        char32_t c = Utf8::Next(paragraph, at);
        std::string_view bytes = paragraph.substr(from, at - from);
        bool startsNew = false;
        const bool katakana = Utf8::IsKatakana(c);
        if (IsSpace(c)) {
            // The blank stays with the piece before it; the break is allowed only before the next
            // character that is not a blank.
            breakBefore = true;
        } else if (Utf8::IsClosingPunctuation(c)) {
            // Tested before the general wide case, which would start a new piece here. A wide mark
            // allows a break after it, a narrow one does not, so "3.14" stays whole.
            breakBefore = Utf8::IsWide(c);
        } else if (Utf8::IsWide(c)) {
            startsNew = !(katakana && inKatakanaWord);
            breakBefore = true;
        } else {
            startsNew = breakBefore;
            breakBefore = false;
        }
        if (startsNew && !current.empty()) {
            segments.push_back(current);
            current.clear();
        }
        // Appended before the hyphen test, so a size of 1 there means the hyphen opens the piece
        // and "-5" is not split.
        current.append(bytes);
        inKatakanaWord = katakana;
        // A line may break after a hyphen ("Whack-a-|Gopher").
        if (c == U'-' && current.size() > 1) breakBefore = true;
    }
    if (!current.empty()) segments.push_back(std::move(current));
    return segments;
}

void TextWrapper::WrapParagraph(std::string_view paragraph, int maxWidth, const Measure& measure,
                                bool splitLongWords, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& segment : Segments(paragraph)) {
        std::string candidate = line + segment;
        // With one unit per character and a limit of 5, "ab cd ef" keeps "ab cd " since it trims
        // to 5, then starts a new line with "ef".
        if (measure(TrimRight(candidate)) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            lines.push_back(TrimRight(line));
            line.clear();
        }
        if (!splitLongWords || measure(TrimRight(segment)) <= maxWidth)
            line = segment;
        else
            BreakLongSegment(segment, maxWidth, measure, line, lines);
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(TrimRight(line));
}

// Expects an empty line on entry and leaves the unfinished tail in it for the caller to extend:
// "abcdefg" at limit 3 pushes "abc" and "def" and leaves "g".
void TextWrapper::BreakLongSegment(const std::string& segment, int maxWidth, const Measure& measure,
                                   std::string& line, std::vector<std::string>& lines) {
    std::size_t at = 0;
    while (at < segment.size()) {
        std::size_t from = at;
        Utf8::Next(segment, at);
        std::string candidate = line + segment.substr(from, at - from);
        // The empty test lets a single character wider than the limit through, on a line of its
        // own.
        if (!line.empty() && measure(TrimRight(candidate)) > maxWidth) {
            lines.push_back(TrimRight(line));
            line = segment.substr(from, at - from);
        } else {
            line = std::move(candidate);
        }
    }
}

} // namespace engine::render
