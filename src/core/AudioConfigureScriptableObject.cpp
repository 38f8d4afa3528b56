/*
 * Scans the sound table in order; a null result can also mean a matching element without a clip.
 */
#include "core/AudioConfigureScriptableObject.h"

const engine::AudioClip* AudioConfigureScriptableObject::FindAudioWith(std::string_view ID) const {
    for (const auto& element : audioConfigureElements)
        if (element.ID == ID) return element.AudioClip;
    return nullptr;
}
