/*
 * Owns a mixer's groups in a flat list whose parent pointers form the tree, and maps parameter
 * names to groups. SetFloat finds the group by parameter, stores the clamped volume in it and
 * raises groupVolumeChanged, so listeners can pass the change on. Groups are not removed here and
 * each has its own heap allocation, so the pointers in the map and in child groups stay valid
 * while the list grows.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // Must be the first entry, because master() returns the front of the list.
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

std::unique_ptr<AudioMixer> AudioMixer::CreateStandard(std::string name) {
    auto mixer = std::make_unique<AudioMixer>(std::move(name));
    mixer->ExposeParameter("Master_Volume", mixer->master());
    for (const char* group : {"MainApplication", "Games"})
        mixer->ExposeParameter(std::string(group) + "_Volume", mixer->AddGroup(group));
    return mixer;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // The existing group keeps its parent, even if a different one was passed.
    if (auto* existing = FindGroup(name)) return *existing;
    if (!parent || &parent->mixer() != this) parent = &master();
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->name() == name) return group.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> groups;
    for (const auto& group : groups_)
        groups.push_back(group.get());
    return groups;
}

bool AudioMixer::ExposeParameter(std::string parameter, AudioMixerGroup& group) {
    if (&group.mixer() != this || parameters_.contains(parameter)) return false;
    parameters_.emplace(std::move(parameter), &group);
    return true;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : parameters_)
        names.push_back(name);
    return names;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    // std::clamp would let NaN through, since its comparisons are false; infinities end at the
    // limits.
    if (std::isnan(dB)) {
        Log::Error("Audio: mixer " + name_ + " refused a value that is not a number for " +
                   std::string(parameter));
        return false;
    }
    auto& group = *found->second;
    group.volumeDb_ = std::clamp(dB, kMinDb, kMaxDb);
    // Stored first, so a listener that reads volumeDb() sees the new value: SetFloat with 35
    // stores and reports 20.
    groupVolumeChanged.Raise(group, group.volumeDb_);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    out = found->second->volumeDb();
    return true;
}

} // namespace engine
