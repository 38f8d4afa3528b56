/*
 * Loads named clips from a JSON sound table and keeps them by name. LoadFile reads and parses the
 * text, LoadJson walks the "clips" list, ParseClip turns an entry into a clip or a reason to skip
 * it, and Add stores the clip. A bad entry is logged and the rest still load, so a false result
 * can leave usable clips behind. WAV files are opened here just to work out their length from the
 * chunk headers; the samples are not read.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::uint32_t ReadLittleEndian32(const std::array<unsigned char, 4>& bytes) {
    // Assembled byte by byte, so the result does not depend on the machine's byte order: 0x10,
    // 0x27, 0, 0 gives 10000. The casts widen each byte before it is shifted.
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

bool ReadWord(std::istream& in, std::array<unsigned char, 4>& word) {
    // False when fewer than four bytes are left, which is also how the chunk loop in
    // WavLengthSeconds ends.
    return static_cast<bool>(in.read(reinterpret_cast<char*>(word.data()), 4));
}

bool Is(const std::array<unsigned char, 4>& word, const char (&tag)[5]) {
    // The tag's fifth character is the terminating zero and is left out of the comparison.
    return std::equal(word.begin(), word.end(), tag, tag + 4);
}

bool IsPositiveNumber(const nlohmann::json& value) {
    // The type test has to come first, because get<double> throws on a value that is not a number.
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() > 0;
}

std::optional<ToneDescription> ParseTone(const nlohmann::json& json, std::string& problem) {
    if (!json.is_object()) {
        problem = "\"tone\" is not an object";
        return std::nullopt;
    }
    ToneDescription tone;
    const auto frequency = json.find("frequencyHz");
    const auto duration = json.find("durationS");
    if (frequency == json.end() || !IsPositiveNumber(*frequency)) {
        problem = "\"tone\" needs a positive \"frequencyHz\"";
        return std::nullopt;
    }
    if (duration == json.end() || !IsPositiveNumber(*duration)) {
        problem = "\"tone\" needs a positive \"durationS\"";
        return std::nullopt;
    }
    tone.frequencyHz = frequency->get<float>();
    tone.durationS = duration->get<float>();
    // Volume is optional and stays at 1 when absent; both 0 and 1 are accepted.
    if (auto volume = json.find("volume"); volume != json.end()) {
        if (!volume->is_number() || volume->get<double>() < 0 || volume->get<double>() > 1) {
            problem = "\"tone\" has a \"volume\" outside 0 to 1";
            return std::nullopt;
        }
        tone.volume = volume->get<float>();
    }
    return tone;
}

// Builds one clip, or explains in `problem` why the entry is unusable.
std::optional<AudioClip> ParseClip(const nlohmann::json& json, const std::filesystem::path& baseFolder,
                                   std::string& problem) {
    if (!json.is_object()) {
        problem = "it is not an object";
        return std::nullopt;
    }
    const auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
        problem = "it has no \"name\"";
        return std::nullopt;
    }
    std::optional<std::filesystem::path> wav;
    if (auto wavField = json.find("wav"); wavField != json.end()) {
        if (!wavField->is_string() || wavField->get<std::string>().empty()) {
            problem = "\"wav\" is not a file name";
            return std::nullopt;
        }
        // A relative name is resolved against the base folder, which LoadFile sets to the folder
        // of the sound table.
        wav = baseFolder / wavField->get<std::string>();
    }
    std::optional<ToneDescription> tone;
    if (auto toneField = json.find("tone"); toneField != json.end()) {
        tone = ParseTone(*toneField, problem);
        if (!tone) return std::nullopt;
    }
    if (!wav && !tone) {
        problem = "it has neither \"wav\" nor \"tone\"";
        return std::nullopt;
    }
    std::optional<float> wavLength = wav ? AudioClipLibrary::WavLengthSeconds(*wav) : std::nullopt;
    // An unreadable file is tolerated when there is a tone to fall back on, and the clip still
    // keeps the path.
    if (wav && !wavLength && !tone) {
        problem = "its file " + wav->string() + " is not a readable WAV and it has no tone";
        return std::nullopt;
    }
    // The checks above ensure a tone exists whenever the WAV length does not. With both, a file of
    // 1.5 seconds and a tone of 0.2 give 1.5.
    const float length = wavLength ? *wavLength : tone->durationS;
    return AudioClip(name->get<std::string>(), length, wav, tone);
}

} // namespace

bool AudioClipLibrary::LoadFile(const std::filesystem::path& soundTable) {
    std::ifstream in(soundTable, std::ios::binary);
    if (!in) {
        Log::Error("Audio: sound table " + soundTable.string() + " cannot be opened");
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // The last argument turns exceptions off, so bad text yields a discarded value to test for.
    auto json = nlohmann::json::parse(content.str(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Audio: sound table " + soundTable.string() + " is not valid JSON");
        return false;
    }
    return LoadJson(json, soundTable.parent_path(), soundTable.string());
}

bool AudioClipLibrary::LoadJson(const nlohmann::json& table, const std::filesystem::path& baseFolder,
                                std::string_view origin) {
    const auto clips = table.is_object() ? table.find("clips") : table.end();
    if (!table.is_object() || clips == table.end() || !clips->is_array()) {
        Log::Error("Audio: sound table " + std::string(origin) + " has no \"clips\" list");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        std::string problem;
        if (auto clip = ParseClip((*clips)[i], baseFolder, problem)) {
            Add(std::move(*clip));
        } else {
            Log::Error("Audio: sound table " + std::string(origin) + ", clip " + std::to_string(i) +
                       " skipped: " + problem);
            ok = false;
        }
    }
    return ok;
}

const AudioClip& AudioClipLibrary::Add(AudioClip clip) {
    if (auto found = clips_.find(clip.name()); found != clips_.end()) {
        // Assigns into the existing entry, so a pointer from an earlier Find now shows the new
        // clip.
        found->second = std::move(clip);
        return found->second;
    }
    // The name is copied out first, so the key does not rely on a clip that is being moved from.
    auto name = clip.name();
    return clips_.emplace(std::move(name), std::move(clip)).first->second;
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

std::optional<float> AudioClipLibrary::WavLengthSeconds(const std::filesystem::path& wav) {
    std::ifstream in(wav, std::ios::binary);
    std::array<unsigned char, 4> word{};
    // The word between the two tags is the RIFF size, which is read just to get past it.
    if (!ReadWord(in, word) || !Is(word, "RIFF") || !ReadWord(in, word) || !ReadWord(in, word) ||
        !Is(word, "WAVE"))
        return std::nullopt;
    std::optional<std::uint32_t> byteRate;
    // Walks the chunks by tag and size, since others may stand before "fmt " or "data". Running
    // out of chunks gives no length.
    while (ReadWord(in, word)) {
        std::array<unsigned char, 4> sizeWord{};
        if (!ReadWord(in, sizeWord)) return std::nullopt;
        const std::uint32_t size = ReadLittleEndian32(sizeWord);
        if (Is(word, "fmt ")) {
            // format(2) channels(2) sampleRate(4) byteRate(4) ...
            std::array<unsigned char, 8> head{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(head.data()), 8) || !ReadWord(in, word))
                return std::nullopt;
            byteRate = ReadLittleEndian32(word);
            // Twelve bytes of the chunk are already read, so a size of 16 leaves 4 to skip. An odd
            // size has a padding byte: 19 skips 7 + 1.
            in.seekg(size - 12 + (size & 1), std::ios::cur);
        } else if (Is(word, "data")) {
            // The byte rate must be known before the data chunk, and zero would make the division
            // meaningless.
            if (!byteRate || *byteRate == 0) return std::nullopt;
            // 352800 bytes at 176400 bytes per second give 2 seconds.
            return static_cast<float>(static_cast<double>(size) / *byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur); // chunks are padded to an even size
        }
    }
    return std::nullopt;
}

} // namespace engine
