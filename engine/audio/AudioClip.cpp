/*
 * Stores a clip's sources as given and raises a negative length to 0; a clip made from a tone
 * takes the tone's duration as its length.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::optional<std::filesystem::path> wavPath,
                     std::optional<ToneDescription> tone)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)), wavPath_(std::move(wavPath)),
      tone_(std::move(tone)) {}

AudioClip AudioClip::FromTone(std::string name, ToneDescription tone) {
    const float length = tone.durationS;
    return AudioClip(std::move(name), length, std::nullopt, tone);
}

} // namespace engine
