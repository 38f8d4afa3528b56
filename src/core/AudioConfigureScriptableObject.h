#pragma once

#include "core/AudioConfigureElement.h"

#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixerGroup;
} // namespace engine

// The music player's sound table: its default output group, its default music and named sounds.
class AudioConfigureScriptableObject {
public:
    engine::AudioMixerGroup* _audioMixerGroup = nullptr;
    const engine::AudioClip* _DefaultAudioClip = nullptr;
    std::vector<AudioConfigureElement> audioConfigureElements;

    [[nodiscard]] engine::AudioMixerGroup* AudioMixerGroup() const { return _audioMixerGroup; }
    [[nodiscard]] const engine::AudioClip* DefaultAudioClip() const { return _DefaultAudioClip; }
    // The clip of the first element with that ID, or null.
    [[nodiscard]] const engine::AudioClip* FindAudioWith(std::string_view ID) const;
};
