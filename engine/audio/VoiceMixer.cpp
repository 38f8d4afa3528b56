/*
 * Adds all running voices into one output buffer, each scaled by its volume and group gains. Stop
 * and the end of a sound only mark a voice as finished; RemoveFinished erases it later, so Mix
 * itself erases nothing. There is no locking here: callers must keep Mix from running alongside
 * the other methods.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <utility>

namespace engine {

float VoiceMixer::Voice::Gain() const {
    float gain = volume;
    for (const auto& group : groups)
        gain *= group.gain;
    return gain;
}

void VoiceMixer::Start(VoiceId id, Samples samples, float volume, bool loop, std::vector<GroupGain> groups) {
    Voice voice{id, std::move(samples), std::clamp(volume, 0.0f, 1.0f), loop, std::move(groups)};
    // An empty sound must not reach MixVoice, where a looping one would never advance and the loop
    // would not end.
    voice.finished = !voice.samples || voice.samples->empty();
    voices_.push_back(std::move(voice));
}

void VoiceMixer::Stop(VoiceId id) {
    if (auto* voice = Find(id)) voice->finished = true;
}

bool VoiceMixer::IsPlaying(VoiceId id) const {
    const auto* voice = Find(id);
    return voice && !voice->finished;
}

void VoiceMixer::SetVolume(VoiceId id, float volume) {
    if (auto* voice = Find(id)) voice->volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::SetGroupGain(const AudioMixerGroup* group, float gain) {
    // Each voice holds its own copy of the gains, so every chain containing the group is updated.
    for (auto& voice : voices_)
        for (auto& entry : voice.groups)
            if (entry.group == group) entry.gain = gain;
}

void VoiceMixer::Mix(float* out, std::size_t frames) {
    const std::size_t samples = frames * static_cast<std::size_t>(channels_);
    // Voices add to the buffer, so it must start silent.
    std::fill_n(out, samples, 0.0f);
    for (auto& voice : voices_)
        if (!voice.finished) MixVoice(voice, out, samples);
    // Limited after summing: 0.8 + 0.6 gives 1.4, which goes out as 1.
    std::for_each(out, out + samples, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

void VoiceMixer::MixVoice(Voice& voice, float* out, std::size_t samples) const {
    const auto& source = *voice.samples;
    const float gain = voice.Gain();
    std::size_t written = 0;
    while (written < samples) {
        // Runs to the end of the buffer or of the sound, whichever is nearer: a looping sound of 6
        // samples at position 4 fills 8 samples with a run of 2, then one of 6.
        const std::size_t run = std::min(samples - written, source.size() - voice.position);
        for (std::size_t i = 0; i < run; ++i)
            out[written + i] += source[voice.position + i] * gain;
        written += run;
        voice.position += run;
        if (voice.position < source.size()) continue;
        if (!voice.loop) {
            voice.finished = true;
            return;
        }
        voice.position = 0;
    }
}

void VoiceMixer::RemoveFinished() {
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) const {
    auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

} // namespace engine
