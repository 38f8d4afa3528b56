/*
 * Computes a faded sine frame by frame in double precision and copies each value to every channel
 * of its frame.
 */
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<float> ToneGenerator::Generate(const ToneDescription& tone, int sampleRate, int channels) {
    // Written as !(x > 0) so that NaN is refused as well.
    if (sampleRate <= 0 || channels <= 0 || !(tone.durationS > 0) || !(tone.frequencyHz > 0)) return {};
    const auto frames =
        static_cast<std::size_t>(std::lround(static_cast<double>(tone.durationS) * sampleRate));
    // At most half the tone, so the two ramps do not overlap: at 48000 Hz, 4800 frames fade over
    // 240, but 100 frames over 50.
    const double fadeFrames = std::max(1.0, std::min<double>(kFadeSeconds * sampleRate, frames / 2.0));
    const double step = 2.0 * std::numbers::pi * tone.frequencyHz / sampleRate;
    const float volume = std::clamp(tone.volume, 0.0f, 1.0f);

    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double fromEnd = static_cast<double>(frames - 1 - frame);
        // Zero at the first and the last frame.
        const double envelope = std::min({1.0, frame / fadeFrames, fromEnd / fadeFrames});
        const auto value =
            static_cast<float>(volume * envelope * std::sin(step * static_cast<double>(frame)));
        std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(frame * channels), channels, value);
    }
    return samples;
}

} // namespace engine
