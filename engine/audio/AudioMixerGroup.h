#pragma once

#include <string>

namespace engine {

class AudioMixer;

// One output group of a mixer. Its volume is attenuation in dB; a group's sound also passes its parents.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] AudioMixer& mixer() const { return *mixer_; }
    [[nodiscard]] AudioMixerGroup* parent() const { return parent_; }
    [[nodiscard]] float volumeDb() const { return volumeDb_; }

    // The linear gain of this group and all its parents together.
    [[nodiscard]] float EffectiveVolumeLinear() const;

    static float DbToLinear(float dB);

private:
    friend class AudioMixer;

    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

} // namespace engine
