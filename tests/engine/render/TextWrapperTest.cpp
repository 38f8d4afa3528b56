/*
 * Checks where lines may break, and how broken UTF-8 is read. The wrapper takes its measure as a
 * function, so a simple cell count replaces a font and the expected lines can be worked out by
 * hand.
 */
#include "engine/render/TextWrapper.h"

#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

using engine::render::TextWrapper;
using engine::render::Utf8;

namespace {

// One unit a narrow character, two a wide one: what a monospace CJK font gives.
int Cells(std::string_view text) {
    int width = 0;
    std::size_t at = 0;
    // Next moves the position forward itself, which is what ends the loop.
    while (at < text.size())
        width += Utf8::IsWide(Utf8::Next(text, at)) ? 2 : 1;
    return width;
}

} // namespace

TEST(TextWrapper, BreaksLatinAtSpacesAndCjkAnywhere) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // In "完成了。很好" three characters fill the 6 cells, but the full stop may not begin a line, so 了
    // moves down with it. "フィートと" is exactly 10 cells and fits. A width of 0 turns wrapping off
    // but still breaks at newlines, and an empty text gives one empty line.
    const Case cases[] = {
        {"fits", "brain age", 20, {"brain age"}},
        {"latin at spaces", "the quick brown fox", 10, {"the quick", "brown fox"}},
        {"spaces do not count at a line end", "ab cd", 2, {"ab", "cd"}},
        {"cjk between characters", "今天練習五分鐘", 6, {"今天練", "習五分", "鐘"}},
        {"closing punctuation stays with its character", "完成了。很好", 6, {"完成", "了。很", "好"}},
        {"mixed", "第3題 OK 繼續", 8, {"第3題 OK", "繼續"}},
        {"latin after a hyphen", "Whack-a-Gopher", 9, {"Whack-a-", "Gopher"}},
        {"katakana words stay whole", "身長はフィートとインチ", 10, {"身長は", "フィートと", "インチ"}},
        {"a middle dot parts katakana words", "フィート・インチ", 10, {"フィート・", "インチ"}},
        {"word longer than the line breaks inside", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"newline always breaks", "一\n\ntwo", 0, {"一", "", "two"}},
        {"no width means no wrapping", "a very long line of text", 0, {"a very long line of text"}},
        {"empty", "", 10, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextWrapper::Wrap(c.text, c.width, Cells), c.lines) << c.name;
}

TEST(Utf8, MalformedBytesReadAsReplacementAndAdvance) {
    // The literal is split before the b because a hex escape takes in all hex digits after it. E4
    // B8 begins a three-byte character whose last byte never comes; its two bytes read as one
    // replacement each.
    std::string text = "a\xE4\xB8"
                       "b\xFF"
                       "字";
    std::vector<char32_t> read;
    std::size_t at = 0;
    while (at < text.size())
        read.push_back(Utf8::Next(text, at));
    EXPECT_EQ(read, (std::vector<char32_t>{U'a', U'\uFFFD', U'\uFFFD', U'b', U'\uFFFD', U'字'}));
}
