/*
 * Maps a condition's mode to the parameter type that Animator declares for an undeclared name.
 * Greater and Less choose Float, although they can also test an int.
 */
#include "engine/anim/AnimatorCondition.h"

namespace engine {

AnimatorParameterType AnimatorCondition::ImpliedType() const {
    switch (mode) {
    case Mode::Trigger:
        return AnimatorParameterType::Trigger;
    case Mode::If:
    case Mode::IfNot:
        return AnimatorParameterType::Bool;
    case Mode::Greater:
    case Mode::Less:
        return AnimatorParameterType::Float;
    case Mode::Equals:
    case Mode::NotEqual:
        return AnimatorParameterType::Int;
    }
    return AnimatorParameterType::Float;
}

} // namespace engine
