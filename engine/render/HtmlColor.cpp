/*
 * Turns HTML colour text into float channels and refuses a wrong length or a non-hex digit.
 */
#include "engine/render/HtmlColor.h"

#include <array>

namespace engine::render {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

std::optional<Color> HtmlColor::Parse(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const auto digits = text.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha keeps this 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const auto digit = HexDigit(digits[i * width + k]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // 17 is 0x11, so this repeats the digit: in "#F80" the 8 becomes 0x88 = 136 and the F
        // becomes 255.
        if (shortForm) value *= 17;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine::render
