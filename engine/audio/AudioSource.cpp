/*
 * Starts, adjusts and stops voices on the current backend, keeping one voice id for the clip and a
 * list for the one-shots. Ids mean something only to the backend that issued them, so
 * backendGeneration_ records which one that was: the starting methods drop stale ids first, and
 * the others do not pass them to a newer backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Voices and backend generation keep their defaults, so the copy cannot stop or adjust the
// original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentT(other), clip_(other.clip_), group_(other.group_), volume_(other.volume_), loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (!SameBackend()) return;
    auto& backend = Audio::Backend();
    if (voice_ != kNoVoice) backend.SetVoiceVolume(voice_, volume_);
    for (const auto& shot : oneShots_)
        backend.SetVoiceVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Error("AudioSource on \"" + (hasGameObject() ? gameObject().path() : std::string("?")) +
                   "\": Play without a clip");
        return;
    }
    ForgetVoicesOfAnOldBackend();
    Audio::EnsureFrameHook();
    auto& backend = Audio::Backend();
    if (voice_ != kNoVoice) backend.Stop(voice_);
    voice_ = backend.Play(*clip_, volume_, loop_, group_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    ForgetVoicesOfAnOldBackend();
    Audio::EnsureFrameHook();
    auto& backend = Audio::Backend();
    // Ended shots are dropped here, which keeps the list from growing with each call.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    const VoiceId voice = backend.Play(clip, std::min(1.0f, volume_ * scale), false, group_);
    // The scale is kept uncapped for SetVolume: at volume 1 and scale 2 the shot starts at 1, and
    // lowering the volume to 0.25 gives 0.5.
    if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (SameBackend()) {
        auto& backend = Audio::Backend();
        if (voice_ != kNoVoice) backend.Stop(voice_);
        for (const auto& shot : oneShots_)
            backend.Stop(shot.voice);
    }
    voice_ = kNoVoice;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (!SameBackend()) return false;
    const auto& backend = Audio::Backend();
    if (voice_ != kNoVoice && backend.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
    // Checking the clip here avoids the error Play logs without one.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::SameBackend() const {
    return backendGeneration_ == Audio::BackendGeneration();
}

void AudioSource::ForgetVoicesOfAnOldBackend() {
    if (SameBackend()) return;
    // An old id could equal one the new backend gives to another sound, so it must not be used
    // again.
    voice_ = kNoVoice;
    oneShots_.clear();
    backendGeneration_ = Audio::BackendGeneration();
}

} // namespace engine
