#pragma once

#include <cstdint>

namespace engine {

class AudioClip;
class AudioMixerGroup;

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// What plays sound: the null backend headless and in tests, SDL2 audio in the window.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts the clip from its beginning; `group` null means straight to the output.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, const AudioMixerGroup* group) = 0;
    virtual void Stop(VoiceId voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetGroupVolumeDb(const AudioMixerGroup& group, float dB) = 0;
    // Called once a frame with real elapsed time, for backends that track playback themselves.
    virtual void Advance(float /*seconds*/) {}
};

} // namespace engine
