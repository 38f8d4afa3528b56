#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/ComponentT.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Animation event methods bound by a scene builder, for objects whose other components do not take
// the events themselves. A copy made by Instantiate keeps the same handlers (and what they captured).
class AnimationEventMethods : public ComponentT<AnimationEventMethods>, public IAnimationEventReceiver {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // A later handler of the same name replaces the earlier one.
    void Add(std::string functionName, Handler handler);
    void Add(std::string functionName, std::function<void()> handler);
    void Remove(std::string_view functionName);
    [[nodiscard]] bool Has(std::string_view functionName) const;

    bool ReceiveAnimationEvent(const AnimationEvent& event) override;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

} // namespace engine
