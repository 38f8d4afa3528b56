#pragma once

#include "engine/anim/AnimationEvent.h"

namespace engine {

// A component that takes animation events by method name. The Animator offers each event to every
// receiver on its object; one without a method of that name returns false.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
