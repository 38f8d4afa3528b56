#pragma once

#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

namespace engine {
class AudioMixer;
}

// Volume mapping and fades of a mixer's exposed volume parameters. Fades step on unscaled time, so a
// fade started while a game is paused still ends.
class FadeMixerGroupExtension {
public:
    FadeMixerGroupExtension() = delete;

    // Linear volume v (0 to 1) written as (1 - sqrt(v)) x (-80) dB.
    static void SetVolume(engine::AudioMixer& mixer, std::string_view exposedParam, float vol);
    // The parameter read back as a linear volume, 10^(dB / 20); not the inverse of SetVolume.
    static float GetVolume(const engine::AudioMixer& mixer, std::string_view exposedParam);

    // Moves the volume linearly to targetVolume (clamped to 0.0001-1) over duration seconds, one write a
    // frame, the last exactly the target; a duration of 0 or less writes nothing.
    static engine::Routine StartFade(engine::AudioMixer& mixer, std::string exposedParam, float duration,
                                     float targetVolume);
    // One step: the volume moved from its current value toward the target by currentTime / progress.
    static engine::Routine StartFadeWithProgress(engine::AudioMixer& mixer, std::string exposedParam,
                                                 float currentTime, float progress, float targetVolume);
};
