#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// The audio service: the backend in use and the registered mixers, whose volume changes it forwards
// to the backend.
class Audio {
public:
    static constexpr std::string_view kMainMixer = "Main";

    // A NullAudioBackend until another is set.
    static IAudioBackend& Backend();
    // The new backend is told the current volume of every group of every registered mixer.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // Changes whenever the backend is replaced, so voice ids of an earlier backend can be told apart.
    static std::uint64_t BackendGeneration();
    // Makes the running Engine advance the backend by the unscaled frame time each frame, so voices end
    // on time; AudioSource calls it whenever it plays. Nothing happens without an Engine.
    static void EnsureFrameHook();

    // The standard mixer named kMainMixer, made on first use.
    static AudioMixer& MainMixer();
    // Registers a mixer; one with the same name is replaced.
    static AudioMixer& AddMixer(std::unique_ptr<AudioMixer> mixer);
    static AudioMixer* FindMixer(std::string_view name);

    // No mixers and a fresh null backend; for tests and restarts.
    static void Reset();
};

} // namespace engine
