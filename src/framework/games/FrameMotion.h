#pragma once

#include "engine/time/Time.h"

namespace Games::Common {

// Motions given "per frame" at 60 frames a second, moved by the scaled frame time instead: a pause
// (time scale 0) freezes them and the speed does not depend on the frame rate.
struct FrameMotion {
    // How far a per-frame amount moves in the frame just run.
    [[nodiscard]] static float Scaled(float perFrame) {
        return perFrame * static_cast<float>(engine::Time::deltaTime() * engine::Time::kFramesPerSecond);
    }
};

} // namespace Games::Common
