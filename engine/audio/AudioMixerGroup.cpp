/*
 * Turns decibels into linear gain and multiplies the gains up the parent chain, so a quieter
 * parent quiets its whole subtree.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(&mixer), name_(std::move(name)), parent_(parent) {}

float AudioMixerGroup::DbToLinear(float dB) {
    return std::pow(10.0f, dB / 20.0f);
}

float AudioMixerGroup::EffectiveVolumeLinear() const {
    float gain = 1.0f;
    // Two levels at -20 dB each give 0.1 x 0.1 = 0.01.
    for (const auto* group = this; group; group = group->parent_)
        gain *= DbToLinear(group->volumeDb_);
    return gain;
}

} // namespace engine
