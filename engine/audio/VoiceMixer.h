#pragma once

#include "engine/audio/IAudioBackend.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class AudioMixerGroup;

// Sums playing voices into an output buffer. Each voice carries the gains of its output group and of
// the group's parents; groups are only compared by address, never read, so a voice may outlive its
// mixer. Not thread-safe: the owner serialises calls (SdlAudioBackend holds the device lock).
class VoiceMixer {
public:
    // Interleaved samples with the mixer's channel count; shared by every voice of a clip.
    using Samples = std::shared_ptr<const std::vector<float>>;
    struct GroupGain {
        const AudioMixerGroup* group;
        float gain; // linear
    };

    explicit VoiceMixer(int channels) : channels_(channels) {}

    void Start(VoiceId id, Samples samples, float volume, bool loop, std::vector<GroupGain> groups);
    void Stop(VoiceId id);
    [[nodiscard]] bool IsPlaying(VoiceId id) const;
    void SetVolume(VoiceId id, float volume);
    // Sets the gain of that group in every voice that passes through it.
    void SetGroupGain(const AudioMixerGroup* group, float gain);

    // Writes `frames` frames of the sum of all voices, clipped to -1..1; voices that reach their end
    // (and do not loop) stop.
    void Mix(float* out, std::size_t frames);
    // Drops voices that have stopped.
    void RemoveFinished();
    [[nodiscard]] std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        VoiceId id;
        Samples samples;
        float volume;
        bool loop;
        std::vector<GroupGain> groups;
        std::size_t position = 0; // in samples
        bool finished = false;

        [[nodiscard]] float Gain() const;
    };

    [[nodiscard]] const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    void MixVoice(Voice& voice, float* out, std::size_t samples) const;

    int channels_;
    std::vector<Voice> voices_;
};

} // namespace engine
