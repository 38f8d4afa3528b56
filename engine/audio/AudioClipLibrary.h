#pragma once

#include "engine/audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The clips of a sound table: {"clips": [{"name", "wav"?, "tone"?: {"frequencyHz", "durationS",
// "volume"?}}]}. A relative "wav" path is taken from the table's folder. Clips keep their address for the
// library's life.
class AudioClipLibrary {
public:
    // Adds the table's clips; false when the file is damaged or a clip is invalid (valid ones are kept).
    bool LoadFile(const std::filesystem::path& soundTable);
    bool LoadJson(const nlohmann::json& table, const std::filesystem::path& baseFolder,
                  std::string_view origin);

    // A clip of the same name is replaced in place, so pointers to it stay valid.
    const AudioClip& Add(AudioClip clip);
    [[nodiscard]] const AudioClip* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] std::size_t size() const { return clips_.size(); }

    // Seconds of sound in a PCM WAV file; nullopt when the file cannot be read as one.
    static std::optional<float> WavLengthSeconds(const std::filesystem::path& wav);

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

} // namespace engine
