/*
 * Decodes UTF-8 one code point at a time and sorts code points into the classes that decide where
 * a line may break.
 */
#include "engine/render/Utf8.h"

#include <string_view>

namespace engine::render {

// Requires at < text.size() and always moves it forward, so a caller's loop ends. A bad lead byte,
// a cut-off sequence or a wrong continuation byte skips one byte and yields U+FFFD.
char32_t Utf8::Next(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    if (length == 1) return text[at++];
    // The mask keeps the payload bits of the lead byte: E3 80 80 starts as 3, then becomes 0xC0
    // and finally 0x3000.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return c;
}

bool Utf8::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool Utf8::IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、；：！？）」』】》〉…・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.;:!?)";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Each of these ranges also lies within IsWide, and TextWrapper::Segments relies on that, as it
// joins katakana only in its wide branch.
bool Utf8::IsKatakana(char32_t c) {
    // Without U+30FB, the middle dot that parts words.
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

} // namespace engine::render
