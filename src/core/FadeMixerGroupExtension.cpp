/*
 * Maps linear volumes to decibels on a mixer parameter and steps fades as coroutines. Both fades
 * read their starting point with GetVolume, interpolate in linear volume and write through
 * SetVolume, then yield a frame. The mixer is held by reference and must outlive the fade.
 */
#include "core/FadeMixerGroupExtension.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// As a target this gives sqrt 0.01, so a fade to silence ends at 0.99 x -80 = -79.2 dB.
constexpr float kLowestTarget = 0.0001f;

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

void FadeMixerGroupExtension::SetVolume(engine::AudioMixer& mixer, std::string_view exposedParam, float vol) {
    // A vol of 0.25 has root 0.5 and gives -40 dB; 1 gives 0 dB and 0 gives -80 dB.
    const float dB = (1.0f - std::sqrt(std::clamp(vol, 0.0f, 1.0f))) * -80.0f;
    if (!mixer.SetFloat(exposedParam, dB))
        engine::Log::Error("mixer " + mixer.name() + " has no parameter " + std::string(exposedParam));
}

float FadeMixerGroupExtension::GetVolume(const engine::AudioMixer& mixer, std::string_view exposedParam) {
    float dB = 0.0f;
    // An unknown parameter reads as full volume, without a log entry.
    if (!mixer.GetFloat(exposedParam, dB)) return 1.0f;
    return std::pow(10.0f, dB / 20.0f);
}

engine::Routine FadeMixerGroupExtension::StartFade(engine::AudioMixer& mixer, std::string exposedParam,
                                                   float duration, float targetVolume) {
    double elapsed = 0.0;
    const float start = GetVolume(mixer, exposedParam);
    const float target = std::clamp(targetVolume, kLowestTarget, 1.0f);
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime();
        const auto t = static_cast<float>(std::min(elapsed / duration, 1.0));
        SetVolume(mixer, exposedParam, Lerp(start, target, t));
        co_await engine::NextFrame{};
    }
}

engine::Routine FadeMixerGroupExtension::StartFadeWithProgress(engine::AudioMixer& mixer,
                                                               std::string exposedParam, float currentTime,
                                                               float progress, float targetVolume) {
    const float start = GetVolume(mixer, exposedParam);
    const float target = std::clamp(targetVolume, kLowestTarget, 1.0f);
    // With currentTime 0.5 and progress 2 this is 0.25; a progress of 0 or less jumps to the
    // target instead of dividing by it.
    const float t = progress > 0.0f ? std::clamp(currentTime / progress, 0.0f, 1.0f) : 1.0f;
    SetVolume(mixer, exposedParam, Lerp(start, target, t));
    co_await engine::NextFrame{};
}
