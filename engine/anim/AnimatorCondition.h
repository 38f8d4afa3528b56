#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// One test a transition makes on a parameter. A transition is taken when all of its conditions hold;
// the triggers it tested are then used up.
struct AnimatorCondition {
    enum class Mode {
        Trigger,  // the trigger is set
        If,       // the bool is true
        IfNot,    // the bool is false
        Greater,  // the float or int is above threshold
        Less,     // the float or int is below threshold
        Equals,   // the int equals threshold
        NotEqual, // the int differs from threshold
    };

    Mode mode = Mode::Trigger;
    std::string parameter;
    float threshold = 0.0f;

    // The parameter type a condition implies when the parameter was never declared.
    [[nodiscard]] AnimatorParameterType ImpliedType() const;

    bool operator==(const AnimatorCondition&) const = default;
};

} // namespace engine
