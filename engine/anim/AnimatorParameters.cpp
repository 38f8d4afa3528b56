/*
 * Keeps an animator's parameters by name, with each value held as a float whatever its declared
 * type. Setters go through FindOfType and refuse a missing name or another type, while reads go
 * through Find. IsMet tests a condition without changing anything, so a trigger that caused a
 * transition stays set until a separate call such as ConsumeTriggers clears it.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cmath>
#include <utility>

namespace engine {

void AnimatorParameters::Declare(std::string name, AnimatorParameterType type, float defaultValue) {
    // Replaces the whole entry if the name exists, so declaring again discards the current value
    // and may change the type.
    parameters_.insert_or_assign(std::move(name), Parameter{type, defaultValue, defaultValue});
}

std::optional<AnimatorParameterType> AnimatorParameters::TypeOf(std::string_view name) const {
    const auto* parameter = Find(name);
    return parameter ? std::optional(parameter->type) : std::nullopt;
}

std::vector<std::string> AnimatorParameters::Names() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted rather than in order of declaration.
    for (const auto& [name, parameter] : parameters_)
        names.push_back(name);
    return names;
}

bool AnimatorParameters::SetFloat(std::string_view name, float value) {
    auto* parameter = FindOfType(name, AnimatorParameterType::Float);
    // NaN and infinity are refused as well, and the old value stays.
    if (!parameter || !std::isfinite(value)) return false;
    parameter->value = value;
    return true;
}

bool AnimatorParameters::SetInteger(std::string_view name, int value) {
    auto* parameter = FindOfType(name, AnimatorParameterType::Int);
    if (!parameter) return false;
    parameter->value = static_cast<float>(value);
    return true;
}

bool AnimatorParameters::SetBool(std::string_view name, bool value) {
    auto* parameter = FindOfType(name, AnimatorParameterType::Bool);
    if (!parameter) return false;
    parameter->value = value ? 1.0f : 0.0f;
    return true;
}

bool AnimatorParameters::SetTrigger(std::string_view name) {
    auto* parameter = FindOfType(name, AnimatorParameterType::Trigger);
    if (!parameter) return false;
    parameter->value = 1.0f;
    return true;
}

bool AnimatorParameters::ResetTrigger(std::string_view name) {
    auto* parameter = FindOfType(name, AnimatorParameterType::Trigger);
    if (!parameter) return false;
    parameter->value = 0.0f;
    return true;
}

std::optional<float> AnimatorParameters::GetFloat(std::string_view name) const {
    const auto* parameter = Find(name);
    if (!parameter || parameter->type != AnimatorParameterType::Float) return std::nullopt;
    return parameter->value;
}

std::optional<int> AnimatorParameters::GetInteger(std::string_view name) const {
    const auto* parameter = Find(name);
    if (!parameter || parameter->type != AnimatorParameterType::Int) return std::nullopt;
    // Rounds to the nearest integer instead of cutting off: an Int declared with default 2.6 reads
    // as 3.
    return static_cast<int>(std::lround(parameter->value));
}

std::optional<bool> AnimatorParameters::GetBool(std::string_view name) const {
    const auto* parameter = Find(name);
    if (!parameter) return std::nullopt;
    if (parameter->type != AnimatorParameterType::Bool && parameter->type != AnimatorParameterType::Trigger)
        return std::nullopt;
    return parameter->value != 0.0f;
}

bool AnimatorParameters::IsMet(const AnimatorCondition& condition) const {
    // The type is not checked here, so a mode works on the stored float of any parameter: a Bool
    // that is true holds 1 and passes Greater with threshold 0.5.
    const auto* parameter = Find(condition.parameter);
    if (!parameter) return false;
    const float value = parameter->value;
    using Mode = AnimatorCondition::Mode;
    switch (condition.mode) {
    case Mode::Trigger:
    case Mode::If:
        return value != 0.0f;
    case Mode::IfNot:
        return value == 0.0f;
    case Mode::Greater:
        return value > condition.threshold;
    case Mode::Less:
        return value < condition.threshold;
    case Mode::Equals:
        // Both sides are rounded first, so a Float of 1.6 equals a threshold of 2, while 2.5
        // rounds to 3 and does not.
        return std::lround(value) == std::lround(condition.threshold);
    case Mode::NotEqual:
        return std::lround(value) != std::lround(condition.threshold);
    }
    return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    // Parameters of other types in the same list keep their values, and names that are not
    // declared are skipped.
    for (const auto& condition : conditions)
        if (auto found = parameters_.find(condition.parameter);
            found != parameters_.end() && found->second.type == AnimatorParameterType::Trigger)
            found->second.value = 0.0f;
}

void AnimatorParameters::ResetToDefaults() {
    // Triggers go back to their declared default too, which is 0 unless Declare was given another.
    for (auto& [name, parameter] : parameters_)
        parameter.value = parameter.defaultValue;
}

AnimatorParameters::Parameter* AnimatorParameters::FindOfType(std::string_view name,
                                                              AnimatorParameterType type) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto found = parameters_.find(name);
    if (found == parameters_.end() || found->second.type != type) return nullptr;
    return &found->second;
}

const AnimatorParameters::Parameter* AnimatorParameters::Find(std::string_view name) const {
    auto found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : &found->second;
}

} // namespace engine
