#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The typed parameters of an Animator. Setters refuse (false) a name that is not declared or a value
// of another type, so a misspelt parameter is noticed instead of silently created.
class AnimatorParameters {
public:
    // Declares (or re-declares) a parameter; its value becomes the default.
    void Declare(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    [[nodiscard]] std::optional<AnimatorParameterType> TypeOf(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int value);
    bool SetBool(std::string_view name, bool value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);

    // Nullopt for an unknown name or another type; GetBool also reads a trigger.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view name) const;
    [[nodiscard]] std::optional<int> GetInteger(std::string_view name) const;
    [[nodiscard]] std::optional<bool> GetBool(std::string_view name) const;

    // False for an undeclared parameter.
    [[nodiscard]] bool IsMet(const AnimatorCondition& condition) const;
    // Clears the triggers the conditions tested.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    void ResetToDefaults();

private:
    struct Parameter {
        AnimatorParameterType type;
        float value;
        float defaultValue;
    };

    Parameter* FindOfType(std::string_view name, AnimatorParameterType type);
    [[nodiscard]] const Parameter* Find(std::string_view name) const;

    std::map<std::string, Parameter, std::less<>> parameters_;
};

} // namespace engine
