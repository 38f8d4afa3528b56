/*
 * Raises the design event for a matching function name and returns false for others.
 */
#include "framework/games/AnimationEvent.h"

namespace Games::Common {

bool AnimationEvent::ReceiveAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != kMethodName) return false;
    AnimationEventInvoke();
    return true;
}

} // namespace Games::Common
