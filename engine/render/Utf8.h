#pragma once

#include <cstddef>
#include <string_view>

namespace engine::render {

class Utf8 {
public:
    // The code point at `at`, advancing past it; a malformed byte reads as U+FFFD and advances by one.
    static char32_t Next(std::string_view text, std::size_t& at);
    // Ideographs, kana, hangul, full-width forms and emoji: a line may break before or after any of them.
    static bool IsWide(char32_t c);
    // What must not begin a line: punctuation (，。、！？ and closing brackets), the long-vowel mark and
    // small kana.
    static bool IsClosingPunctuation(char32_t c);
    // Katakana and the long-vowel mark: a run of them is one word ("フィート") that no line break splits.
    static bool IsKatakana(char32_t c);
};

} // namespace engine::render
