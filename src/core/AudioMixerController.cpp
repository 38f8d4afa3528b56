/*
 * Drives the music source and the mixer volumes together: the routine swaps the clip, silences the
 * parameter remembered from the last fade, and raises the new one to full volume.
 */
#include "core/AudioMixerController.h"

#include "core/AudioConfigureScriptableObject.h"
#include "core/FadeMixerGroupExtension.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

void AudioMixerController::SetGroupOrDefault(engine::AudioMixerGroup* group) {
    if (!audioSource) {
        engine::Log::Error("AudioMixerController has no audio source");
        return;
    }
    // Without a group and without a sound table, null itself is passed to the source.
    if (!group && defaultAudioConfigure) group = defaultAudioConfigure->AudioMixerGroup();
    audioSource->SetOutputAudioMixerGroup(group);
}

void AudioMixerController::StartFadeInWithDefaultOrParameter(std::string parameter,
                                                             const engine::AudioClip* clip) {
    StartRoutine(IEStartFade(std::move(parameter), clip));
}

// The parameter is taken by value so that the routine owns its text while it is suspended.
engine::Routine AudioMixerController::IEStartFade(std::string parameter, const engine::AudioClip* clip) {
    if (!clip && defaultAudioConfigure) clip = defaultAudioConfigure->DefaultAudioClip();
    if (audioSource) {
        audioSource->SetClip(clip);
        if (clip) audioSource->Play();
    }
    // Checked after the clip has started, so music plays even without a mixer, only unfaded.
    if (!audioMixer) {
        engine::Log::Error("AudioMixerController has no mixer");
        co_return;
    }
    if (!privousParameter.empty()) FadeMixerGroupExtension::SetVolume(*audioMixer, privousParameter, 0.0f);
    if (parameter.empty()) parameter = defaultVolumeParameter;
    auto fade = FadeMixerGroupExtension::StartFade(*audioMixer, parameter, duration, 1.0f);
    co_await fade;
    // Set only after the fade has ended; until then the name of the earlier parameter stays.
    privousParameter = parameter;
}
