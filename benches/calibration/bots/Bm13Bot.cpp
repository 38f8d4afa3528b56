#include "calibration/bots/SameOrDifferentBot.h"

#include <memory>

namespace calibration {

// BM13 is BM02's game over seven picture sets; its objects are BM02's subclasses.
std::unique_ptr<GameBot> MakeBm13Bot() {
    return std::make_unique<SameOrDifferentBot>();
}

} // namespace calibration
