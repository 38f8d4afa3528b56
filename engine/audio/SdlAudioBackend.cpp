/*
 * Decodes clips to float samples on the calling thread and hands them to a VoiceMixer, which SDL's
 * audio thread pulls from through FillAudio. Play gets the sound from the cache, the WAV file or
 * the tone, then starts a voice under the device lock. That lock guards mixer_; the cache, the ids
 * and the reported names are not touched by the audio thread.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

// The gains of the group and each of its parents, read now on the main thread.
std::vector<VoiceMixer::GroupGain> GroupChain(const AudioMixerGroup* group) {
    std::vector<VoiceMixer::GroupGain> chain;
    for (const auto* g = group; g; g = g->parent())
        chain.push_back({g, AudioMixerGroup::DbToLinear(g->volumeDb())});
    return chain;
}

} // namespace

SdlAudioBackend::DeviceLock::DeviceLock(std::uint32_t device) : device_(device) {
    SDL_LockAudioDevice(device_);
}

SdlAudioBackend::DeviceLock::~DeviceLock() {
    SDL_UnlockAudioDevice(device_);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    auto backend = std::make_unique<SdlAudioBackend>(Key{});
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("SDL audio: cannot start: ") + SDL_GetError());
        return nullptr;
    }
    // Set only after success, so the destructor of a half-opened backend quits just what was
    // started.
    backend->subsystemStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::FillAudio;
    // The callback gets this raw pointer; returning the unique_ptr moves ownership, not the
    // object, so it stays valid.
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the device really takes.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->device_ == 0) {
        Log::Error(std::string("SDL audio: cannot open a device: ") + SDL_GetError());
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running after this call.
    SDL_PauseAudioDevice(backend->device_, 0);
    Log::Info(std::string("SDL audio: playing through \"") + SDL_GetCurrentAudioDriver() + "\"");
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing first ends the callbacks, so the audio thread no longer uses mixer_ when the members
    // are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop, const AudioMixerGroup* group) {
    // Done before the lock, because reading and converting a file while holding it would stall the
    // audio thread.
    auto samples = SoundOf(clip);
    if (!samples) return kNoVoice;
    const VoiceId id = nextVoice_++;
    DeviceLock lock(device_);
    mixer_.RemoveFinished();
    mixer_.Start(id, std::move(samples), volume, loop, GroupChain(group));
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    DeviceLock lock(device_);
    return mixer_.IsPlaying(voice);
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(voice, volume);
}

void SdlAudioBackend::SetGroupVolumeDb(const AudioMixerGroup& group, float dB) {
    // Changes voices already playing; a later Play reads the group's stored volume through
    // GroupChain.
    DeviceLock lock(device_);
    mixer_.SetGroupGain(&group, AudioMixerGroup::DbToLinear(dB));
}

void SdlAudioBackend::Advance(float /*seconds*/) {
    DeviceLock lock(device_);
    mixer_.RemoveFinished();
}

VoiceMixer::Samples SdlAudioBackend::SoundOf(const AudioClip& clip) {
    if (auto cached = cache_.find(clip.name()); cached != cache_.end()) return cached->second;
    auto samples = LoadWav(clip);
    if (!samples && clip.tone())
        samples = std::make_shared<const std::vector<float>>(
            ToneGenerator::Generate(*clip.tone(), kSampleRate, kChannels));
    if (!samples) {
        // A failure is not cached, so each Play tries again, but the set lets this error out once
        // per name.
        if (reported_.insert(clip.name()).second)
            Log::Error("SDL audio: clip \"" + clip.name() + "\" has no readable WAV file and no tone");
        return nullptr;
    }
    cache_.emplace(clip.name(), samples);
    return samples;
}

VoiceMixer::Samples SdlAudioBackend::LoadWav(const AudioClip& clip) const {
    if (!clip.wavPath()) return nullptr;
    const auto path = clip.wavPath()->string();
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        Log::Warning("SDL audio: cannot read " + path + " (" + SDL_GetError() + ")" +
                     (clip.tone() ? ", playing the tone of \"" + clip.name() + "\"" : std::string()));
        return nullptr;
    }
    SDL_AudioCVT convert{};
    const int built = SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                        AUDIO_F32SYS, kChannels, kSampleRate);
    // SDL converts in place, so the buffer needs room for growth. The minimum of 1 keeps the copy
    // below within bounds even if building the conversion failed, which is checked later.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(bytes.data(), buffer, length);
    // Freed before the checks, so the early returns do not leak it.
    SDL_FreeWAV(buffer);
    std::size_t converted = length;
    // Negative means failure, zero that the file already has the wanted format, positive that a
    // conversion is needed.
    if (built < 0) {
        Log::Warning("SDL audio: cannot convert " + path + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    if (built > 0) {
        convert.buf = bytes.data();
        convert.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&convert) != 0) {
            Log::Warning("SDL audio: cannot convert " + path + " (" + SDL_GetError() + ")");
            return nullptr;
        }
        // 1000 bytes of 16-bit mono at 48000 Hz become 4000 bytes of float stereo: 1000 samples in
        // 500 frames.
        converted = static_cast<std::size_t>(convert.len_cvt);
    }
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

void SdlAudioBackend::FillAudio(void* self, std::uint8_t* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    // SDL holds the device lock during the callback, so none is taken here. A buffer of 8192 bytes
    // is 8192 / (4 x 2) = 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kChannels);
    backend.mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine
