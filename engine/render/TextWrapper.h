#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// Breaks text into lines no wider than a limit. Latin text breaks at spaces and after hyphens, CJK text
// between any two characters (never before closing punctuation, never inside a katakana word); a word
// wider than the limit breaks between characters.
// "\n" always breaks.
class TextWrapper {
public:
    using Measure = std::function<int(std::string_view)>;

    // maxWidth <= 0 breaks only at "\n". Without splitLongWords a piece wider than the limit keeps a
    // line of its own, wider than the limit.
    static std::vector<std::string> Wrap(std::string_view text, int maxWidth, const Measure& measure,
                                         bool splitLongWords = true);
    // The width of the widest piece no line break may split (a word, or a character with the
    // punctuation that must follow it).
    static int WidestUnbreakable(std::string_view text, const Measure& measure);

private:
    static std::vector<std::string> Segments(std::string_view paragraph);
    static void WrapParagraph(std::string_view paragraph, int maxWidth, const Measure& measure,
                              bool splitLongWords, std::vector<std::string>& lines);
    static void BreakLongSegment(const std::string& segment, int maxWidth, const Measure& measure,
                                 std::string& line, std::vector<std::string>& lines);
};

} // namespace engine::render
