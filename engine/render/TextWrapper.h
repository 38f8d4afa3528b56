#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// Breaks text into lines no wider than a limit. Latin text breaks at spaces, CJK text between any two
// characters (never before closing punctuation); a word wider than the limit breaks between characters.
// "\n" always breaks.
class TextWrapper {
public:
    using Measure = std::function<int(std::string_view)>;

    // maxWidth <= 0 breaks only at "\n".
    static std::vector<std::string> Wrap(std::string_view text, int maxWidth, const Measure& measure);

private:
    static std::vector<std::string> Segments(std::string_view paragraph);
    static void WrapParagraph(std::string_view paragraph, int maxWidth, const Measure& measure,
                              std::vector<std::string>& lines);
    static void BreakLongSegment(const std::string& segment, int maxWidth, const Measure& measure,
                                 std::string& line, std::vector<std::string>& lines);
};

} // namespace engine::render
