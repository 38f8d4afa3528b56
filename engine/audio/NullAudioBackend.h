#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays nothing but remembers everything, so headless runs and tests can see what would be heard.
// A voice that does not loop ends once Advance has covered its clip's length.
class NullAudioBackend : public IAudioBackend {
public:
    struct Voice {
        VoiceId id = kNoVoice;
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        std::string group; // "" when played straight to the output
        float length = 0.0f;
        float elapsed = 0.0f;
        bool stopped = false;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop, const AudioMixerGroup* group) override;
    void Stop(VoiceId voice) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetGroupVolumeDb(const AudioMixerGroup& group, float dB) override;
    void Advance(float seconds) override;

    // Every voice ever started, in order.
    [[nodiscard]] const std::vector<Voice>& voices() const { return voices_; }
    [[nodiscard]] const Voice* FindVoice(VoiceId voice) const;
    [[nodiscard]] std::vector<VoiceId> PlayingVoices() const;
    // Ids passed to Stop, in order (also ones that had already ended).
    [[nodiscard]] const std::vector<VoiceId>& stopCalls() const { return stopCalls_; }
    // The last volume set for a group, by group name.
    [[nodiscard]] std::optional<float> GroupVolumeDb(std::string_view group) const;

private:
    Voice* FindMutableVoice(VoiceId voice);

    std::vector<Voice> voices_;
    std::vector<VoiceId> stopCalls_;
    std::map<std::string, float, std::less<>> groupVolumesDb_;
    VoiceId nextVoice_ = 1;
};

} // namespace engine
