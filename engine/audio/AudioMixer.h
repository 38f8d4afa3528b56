#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Output groups in a tree under "Master", and exposed float parameters that set a group's volume in dB.
class AudioMixer {
public:
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // "Master" with "MainApplication" and "Games" under it, exposed as "Master_Volume",
    // "MainApplication_Volume" and "Games_Volume".
    static std::unique_ptr<AudioMixer> CreateStandard(std::string name);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] AudioMixerGroup& master() const { return *groups_.front(); }

    // A group under `parent` (the master when null); an existing name gives the existing group.
    AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    [[nodiscard]] AudioMixerGroup* FindGroup(std::string_view name) const;
    [[nodiscard]] std::vector<AudioMixerGroup*> Groups() const;

    // Exposes the volume of `group` under `parameter`; false when the name is taken or the group
    // belongs to another mixer.
    bool ExposeParameter(std::string parameter, AudioMixerGroup& group);
    [[nodiscard]] std::vector<std::string> ParameterNames() const;

    // Unknown parameter or a value that is not a number: false, nothing changes.
    // The value is clamped to kMinDb..kMaxDb.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& out) const;

    // Raised with the group and its new volume in dB after every accepted SetFloat.
    Event<const AudioMixerGroup&, float> groupVolumeChanged;

private:
    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> parameters_;
};

} // namespace engine
