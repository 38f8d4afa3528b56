/*
 * Records each Play as a Voice in voices_ and lets time pass only through Advance, so playback can
 * be followed without a device. Stopping or ending marks a voice but leaves it in the list; group
 * volumes are noted by group name and do not alter a voice's volume.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <utility>

namespace engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop, const AudioMixerGroup* group) {
    Voice voice;
    voice.id = nextVoice_++;
    voice.clip = clip.name();
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.loop = loop;
    voice.group = group ? group->name() : "";
    voice.length = clip.length();
    voices_.push_back(voice);
    return voice.id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    // Recorded before the lookup, so unknown ids are kept too.
    stopCalls_.push_back(voice);
    if (auto* found = FindMutableVoice(voice)) found->stopped = true;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const auto* found = FindVoice(voice);
    return found && !found->stopped;
}

void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (auto* found = FindMutableVoice(voice)) found->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::SetGroupVolumeDb(const AudioMixerGroup& group, float dB) {
    groupVolumesDb_[group.name()] = dB;
}

void NullAudioBackend::Advance(float seconds) {
    for (auto& voice : voices_) {
        if (voice.stopped) continue;
        voice.elapsed += seconds;
        // A 0.5 s clip given two steps of 0.3 s reaches 0.6 and ends at the second; a looping
        // voice ends only through Stop.
        if (!voice.loop && voice.elapsed >= voice.length) voice.stopped = true;
    }
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) const {
    auto found =
        std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutableVoice(VoiceId voice) {
    // The cast is valid because this method runs on a non-const object; it lets both lookups share
    // one search.
    return const_cast<Voice*>(std::as_const(*this).FindVoice(voice));
}

std::vector<VoiceId> NullAudioBackend::PlayingVoices() const {
    std::vector<VoiceId> playing;
    for (const auto& voice : voices_)
        if (!voice.stopped) playing.push_back(voice.id);
    return playing;
}

std::optional<float> NullAudioBackend::GroupVolumeDb(std::string_view group) const {
    // nullopt tells a group that was never set from one set to 0 dB.
    auto found = groupVolumesDb_.find(group);
    return found == groupVolumesDb_.end() ? std::nullopt : std::optional<float>(found->second);
}

} // namespace engine
