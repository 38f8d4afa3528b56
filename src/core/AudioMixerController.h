#pragma once

#include "core/DontDestroyOnLoadController.h"

#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
} // namespace engine

class AudioConfigureScriptableObject;

// The one music player of the run: routes its source to a mixer group, starts a clip, silences the
// parameter faded in last and fades the new one in.
class AudioMixerController : public DontDestroyOnLoadController<AudioMixerController> {
public:
    static constexpr const char* kDefaultVolumeParameter = "MainApplication_Volume";

    engine::AudioMixer* audioMixer = nullptr;
    engine::AudioSource* audioSource = nullptr;
    AudioConfigureScriptableObject* defaultAudioConfigure = nullptr;
    float duration = 1.0f;
    std::string defaultVolumeParameter = kDefaultVolumeParameter;
    std::string privousParameter;

    // Null routes to the sound table's default group.
    void SetGroupOrDefault(engine::AudioMixerGroup* group);
    // Starts IEStartFade as a routine of the player itself. An empty parameter means the default one,
    // a null clip the default music.
    void StartFadeInWithDefaultOrParameter(std::string parameter, const engine::AudioClip* clip);
    engine::Routine IEStartFade(std::string parameter, const engine::AudioClip* clip);
};
