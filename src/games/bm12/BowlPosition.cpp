/*
 * Names a bowl position by its index; a value outside 0 to 4 gives an empty string.
 */
#include "games/bm12/BowlPosition.h"

namespace Games::BM12 {

std::string BowlPositionName(BowlPosition position) {
    static const std::array<const char*, kBowlCount> names{"First", "Second", "Third", "Forth", "Fifth"};
    const int index = BowlIndex(position);
    return index >= 0 && index < kBowlCount ? names[static_cast<std::size_t>(index)] : "";
}

} // namespace Games::BM12
