/*
 * Plays bm02 with the shared SameOrDifferentBot, adding nothing of its own.
 */
#include "calibration/bots/SameOrDifferentBot.h"

#include <memory>

namespace calibration {

std::unique_ptr<GameBot> MakeBm02Bot() {
    return std::make_unique<SameOrDifferentBot>();
}

} // namespace calibration
