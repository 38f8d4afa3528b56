/*
 * Copies a name byte by byte, putting one mark where a separator or control character stood, so
 * "a/b" becomes "a_b"; other UTF-8 text passes unchanged.
 */
#include "core/FileNameSanitizer.h"

std::string FileNameSanitizer::Sanitize(std::string_view component) {
    if (component.empty() || component == "." || component == "..") return std::string(1, kReplacement);
    std::string safe;
    safe.reserve(component.size());
    for (std::size_t i = 0; i < component.size(); ++i) {
        // Tested before the single bytes, because IsReplacedByte matches neither byte of such a
        // pair.
        if (IsC1ControlAt(component, i)) {
            safe += kReplacement;
            ++i; // both bytes of the two-byte sequence are replaced by one mark
        } else if (IsReplacedByte(static_cast<unsigned char>(component[i]))) {
            safe += kReplacement;
        } else {
            safe += component[i];
        }
    }
    return safe;
}

bool FileNameSanitizer::IsReplacedByte(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\';
}

// U+0080..U+009F are encoded in UTF-8 as C2 80..C2 9F.
bool FileNameSanitizer::IsC1ControlAt(std::string_view text, std::size_t index) {
    // The pair needs a following byte; this also keeps the read below inside the text.
    if (index + 1 >= text.size()) return false;
    auto lead = static_cast<unsigned char>(text[index]);
    auto next = static_cast<unsigned char>(text[index + 1]);
    return lead == 0xC2 && next >= 0x80 && next <= 0x9F;
}
