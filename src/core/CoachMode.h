#pragma once

#include "engine/routine/Routine.h"

namespace Common {

// Whether a coach course is running, and how to end it, for the code that sits below the course runner
// (games, scene changes). The runner is current from its becoming active to its becoming inactive.
class CoachMode {
public:
    virtual ~CoachMode() = default;

    // Ends coach mode; it has ended when the routine ends.
    virtual engine::Routine CoachExist() = 0;

    // The running course's runner; null outside coach mode.
    [[nodiscard]] static CoachMode* Current() { return current_; }
    [[nodiscard]] static bool IsOn() { return current_ != nullptr; }

protected:
    void BecomeCurrent() { current_ = this; }
    void StopBeingCurrent() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline CoachMode* current_ = nullptr;
};

} // namespace Common
