/*
 * Cuts UTF-8 text into views of one character each, which point into the caller's text, and
 * decodes such a piece without checking it again.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}
} // namespace

std::vector<std::string_view> Utf8::Split(std::string_view text) {
    std::vector<std::string_view> characters;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = 1;
        // A byte that is no continuation sets n to 1, which also ends this loop.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
        characters.push_back(text.substr(i, n));
        i += n;
    }
    return characters;
}

char32_t Utf8::Decode(std::string_view c) {
    if (c.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(c[0]);
    if (c.size() == 1) return b0;
    // Drops the length bits of the lead byte: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    char32_t value = b0 & (0x7F >> c.size());
    for (std::size_t k = 1; k < c.size(); ++k)
        value = (value << 6) | (static_cast<unsigned char>(c[k]) & 0x3F);
    return value;
}

} // namespace engine::ui
