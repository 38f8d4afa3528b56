#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceMixer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Sound through SDL2 audio, for the desktop window. A clip plays its WAV file when that can be read,
// otherwise its generated tone; decoded sound is kept per clip. Mixing runs on SDL's audio thread; every
// call here takes the device lock.
class SdlAudioBackend : public IAudioBackend {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    // Only Open makes one.
    class Key {
        friend class SdlAudioBackend;
        Key() = default;
    };

    // Null (logged) when SDL cannot open an audio device.
    static std::unique_ptr<SdlAudioBackend> Open();
    explicit SdlAudioBackend(Key /*onlyOpen*/) {}
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // kNoVoice (logged once per clip) when the clip has neither a readable WAV file nor a tone.
    VoiceId Play(const AudioClip& clip, float volume, bool loop, const AudioMixerGroup* group) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetGroupVolumeDb(const AudioMixerGroup& group, float dB) override;
    // Frees the voices that have ended.
    void Advance(float seconds) override;

    // The interleaved samples the clip plays at kSampleRate and kChannels, decoded once and kept; null
    // (logged) when it has nothing playable.
    VoiceMixer::Samples SoundOf(const AudioClip& clip);

private:
    // Holds the device lock while it lives, so the audio thread does not mix meanwhile.
    class DeviceLock {
    public:
        explicit DeviceLock(std::uint32_t device);
        ~DeviceLock();
        DeviceLock(const DeviceLock&) = delete;
        DeviceLock& operator=(const DeviceLock&) = delete;

    private:
        std::uint32_t device_;
    };

    [[nodiscard]] VoiceMixer::Samples LoadWav(const AudioClip& clip) const;
    static void FillAudio(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
    VoiceMixer mixer_{kChannels};
    std::map<std::string, VoiceMixer::Samples, std::less<>> cache_;
    std::set<std::string, std::less<>> reported_;
    VoiceId nextVoice_ = 1;
};

} // namespace engine
