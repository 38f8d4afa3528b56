#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<std::unique_ptr<AudioMixer>> mixers;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void SendVolumesOf(const AudioMixer& mixer, IAudioBackend& backend) {
    for (const auto* group : mixer.Groups()) backend.SetGroupVolumeDb(*group, group->volumeDb());
}

} // namespace

IAudioBackend& Audio::Backend() { return *State().backend; }

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    auto& state = State();
    state.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    for (const auto& mixer : state.mixers) SendVolumesOf(*mixer, *state.backend);
}

AudioMixer& Audio::MainMixer() {
    if (auto* mixer = FindMixer(kMainMixer)) return *mixer;
    return AddMixer(AudioMixer::CreateStandard(std::string(kMainMixer)));
}

AudioMixer& Audio::AddMixer(std::unique_ptr<AudioMixer> mixer) {
    auto& mixers = State().mixers;
    std::erase_if(mixers, [&](const auto& m) { return m->name() == mixer->name(); });
    // The service outlives its mixers, so the listener needs no removal.
    mixer->groupVolumeChanged.Add([](const AudioMixerGroup& group, float dB) { Backend().SetGroupVolumeDb(group, dB); });
    SendVolumesOf(*mixer, Backend());
    mixers.push_back(std::move(mixer));
    return *mixers.back();
}

AudioMixer* Audio::FindMixer(std::string_view name) {
    for (const auto& mixer : State().mixers)
        if (mixer->name() == name) return mixer.get();
    return nullptr;
}

void Audio::Reset() {
    auto& state = State();
    state.mixers.clear();
    state.backend = std::make_unique<NullAudioBackend>();
}

} // namespace engine
