/*
 * Hands out the shared card-order player, which does all the playing.
 */
#include "calibration/bots/CardOrderBot.h"

#include <memory>

namespace calibration {

std::unique_ptr<GameBot> MakeBm11Bot() {
    return std::make_unique<CardOrderBot>();
}

} // namespace calibration
