#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A generated sound, played when a clip has no WAV file (or it cannot be read).
struct ToneDescription {
    float frequencyHz = 440.0f;
    float durationS = 0.2f;
    float volume = 1.0f;

    bool operator==(const ToneDescription&) const = default;
};

// A named sound: a WAV file, a tone, or both (the file wins when it can be played).
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, std::optional<std::filesystem::path> wavPath,
              std::optional<ToneDescription> tone);
    static AudioClip FromTone(std::string name, ToneDescription tone);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] const std::optional<std::filesystem::path>& wavPath() const { return wavPath_; }
    [[nodiscard]] const std::optional<ToneDescription>& tone() const { return tone_; }

private:
    std::string name_;
    float length_;
    std::optional<std::filesystem::path> wavPath_;
    std::optional<ToneDescription> tone_;
};

} // namespace engine
