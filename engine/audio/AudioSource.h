#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/core/ComponentT.h"

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Plays clips through the current audio backend (Audio::Backend()), into an output group of a mixer
// whose volume parameters then apply. Clips and groups are owned elsewhere (the clip library, the
// mixer) and outlive the source.
//
// loop and the output group take effect at the next Play; volume changes apply at once. A copy made by
// Instantiate has the same settings and plays nothing.
class AudioSource : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    [[nodiscard]] const AudioClip* clip() const { return clip_; }
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    [[nodiscard]] float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Null: straight to the output.
    [[nodiscard]] AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }
    // Plays the clip each time the source becomes enabled and active. Off unless set.
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning, also when it is already playing. Without a clip: logged.
    void Play();
    // Plays a clip once over whatever plays, at volume x volumeScale; Play and another one-shot do not
    // cut it off.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or a one-shot is sounding.
    [[nodiscard]] bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    [[nodiscard]] bool SameBackend() const;
    void ForgetVoicesOfAnOldBackend();

    const AudioClip* clip_ = nullptr;
    AudioMixerGroup* group_ = nullptr;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;

    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
    std::uint64_t backendGeneration_ = 0;
};

} // namespace engine
