#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/StateTween.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One state of an Animator layer: a clip of `length` seconds, played once or looping, with events at
// normalized times and optional tweens that make it visible.
struct AnimatorState {
    static constexpr std::string_view kDefaultSpeedParameter = "Speed";

    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    // The float parameter that also scales this state's playback; "" for none.
    std::string speedParameter{kDefaultSpeedParameter};
    // The clip it plays; its own name when empty.
    std::string clipName;
    std::string tag;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateTween> tweens;

    [[nodiscard]] const std::string& clip() const { return clipName.empty() ? name : clipName; }

    AnimatorState& Looping(bool looping = true);
    AnimatorState& WithClip(std::string clip);
    AnimatorState& AddEvent(std::string functionName, float normalizedTime);
    AnimatorState& AddEvent(AnimationEvent event);
    AnimatorState& AddTransition(AnimatorTransition transition);
    AnimatorState& AddTween(StateTween tween);
};

} // namespace engine
