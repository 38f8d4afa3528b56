/*
 * Keeps a map from method names to callbacks and runs the one an incoming event names; the result
 * tells the caller whether a callback was found.
 */
#include "engine/anim/AnimationEventMethods.h"

#include <utility>

namespace engine {

void AnimationEventMethods::Add(std::string functionName, Handler handler) {
    handlers_.insert_or_assign(std::move(functionName), std::move(handler));
}

// Wraps the callback in a lambda that drops the event, so the map holds a single callback type.
void AnimationEventMethods::Add(std::string functionName, std::function<void()> handler) {
    Add(std::move(functionName), [handler = std::move(handler)](const AnimationEvent&) { handler(); });
}

void AnimationEventMethods::Remove(std::string_view functionName) {
    if (auto found = handlers_.find(functionName); found != handlers_.end()) handlers_.erase(found);
}

bool AnimationEventMethods::Has(std::string_view functionName) const {
    return handlers_.contains(functionName);
}

bool AnimationEventMethods::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto found = handlers_.find(event.functionName);
    if (found == handlers_.end()) return false;
    // A copy, so a handler may remove or replace itself.
    auto handler = found->second;
    handler(event);
    return true;
}

} // namespace engine
