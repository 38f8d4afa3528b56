/*
 * Holds the audio service's shared state: one backend, the registered mixers and a counter of
 * backend changes. A volume change travels from a mixer group through the listener added in
 * AddMixer to whichever backend is current. The backend pointer is never left null, since a null
 * backend object takes the place of a missing one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct AudioState {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<std::unique_ptr<AudioMixer>> mixers;
    std::uint64_t generation = 1;
    // Expires with the hook, that is with the Engine that holds it.
    std::weak_ptr<const void> frameHook;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void SendVolumesOf(const AudioMixer& mixer, IAudioBackend& backend) {
    for (const auto* group : mixer.Groups())
        backend.SetGroupVolumeDb(*group, group->volumeDb());
}

} // namespace

IAudioBackend& Audio::Backend() {
    return *State().backend;
}

std::uint64_t Audio::BackendGeneration() {
    return State().generation;
}

void Audio::EnsureFrameHook() {
    auto* engine = Engine::Current();
    auto& state = State();
    // A marker that is still alive means the Engine still holds the hook, so repeated calls
    // register it once. The lambda owns the marker; when that Engine goes, the marker expires and
    // a later Engine gets its own hook.
    if (!engine || !state.frameHook.expired()) return;
    auto marker = std::make_shared<const int>(0);
    state.frameHook = marker;
    engine->AddFrameHook(FramePhase::Input,
                         [marker] { Backend().Advance(static_cast<float>(Time::unscaledDeltaTime())); });
}

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    auto& state = State();
    state.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ++state.generation;
    for (const auto& mixer : state.mixers)
        SendVolumesOf(*mixer, *state.backend);
}

AudioMixer& Audio::MainMixer() {
    if (auto* mixer = FindMixer(kMainMixer)) return *mixer;
    return AddMixer(AudioMixer::CreateStandard(std::string(kMainMixer)));
}

AudioMixer& Audio::AddMixer(std::unique_ptr<AudioMixer> mixer) {
    auto& mixers = State().mixers;
    std::erase_if(mixers, [&](const auto& m) { return m->name() == mixer->name(); });
    // The service outlives its mixers, so the listener needs no removal.
    mixer->groupVolumeChanged.Add(
        [](const AudioMixerGroup& group, float dB) { Backend().SetGroupVolumeDb(group, dB); });
    // The listener reports just later changes, so the present volumes are sent here.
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
    // The counter goes on instead of restarting at 1, so voice ids from before the reset do not
    // look current.
    ++state.generation;
}

} // namespace engine
