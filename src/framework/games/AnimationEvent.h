#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Games::Common {

// Lets an animation clip raise a design-time event: its key frames call "AnimationEventInvoke".
class AnimationEvent : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kMethodName = "AnimationEventInvoke";

    engine::DesignEvent<> animationEvent;

    void AnimationEventInvoke() { animationEvent.Invoke(); }
    bool ReceiveAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace Games::Common
