/*
 * Turns a colour value into its one-character text, or an empty string when it lies outside the
 * seven.
 */
#include "games/bm05/ColorType.h"

namespace Games::BM05 {

std::string ColorTypeName(ColorType type) {
    static const std::array<const char*, kColorTypeCount> names{"紅", "橙", "黃", "綠", "藍", "白", "黑"};
    const int index = ColorIndex(type);
    return index >= 0 && index < kColorTypeCount ? names[static_cast<std::size_t>(index)] : "";
}

} // namespace Games::BM05
