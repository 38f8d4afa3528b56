#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace engine {

// Synthesises the short tone that stands in for a clip without a playable WAV file: a sine wave with a
// brief fade in and out, so it starts and ends without a click.
class ToneGenerator {
public:
    static constexpr float kFadeSeconds = 0.005f;

    // Interleaved float samples in -1..1, the same value on every channel.
    static std::vector<float> Generate(const ToneDescription& tone, int sampleRate, int channels);
};

} // namespace engine
