/*
 * Checks how clip lengths are read from WAV headers and how a sound table in JSON becomes a
 * library of clips found by name. The tests build their WAV files byte by byte and write them,
 * with the tables, to a temporary folder that lives for one test. LoadFile and LoadJson return
 * false when something was wrong, and the reason goes to the log, where a sink installed in SetUp
 * gathers the error messages for the checks.
 */
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using engine::AudioClipLibrary;
using engine::ToneDescription;

namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 8000, or
// 0x1F40, becomes 40 1F 00 00.
void Append32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Append16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV file; an odd-sized chunk before the data checks that chunk padding is skipped.
std::string MakeWav(std::uint32_t sampleRate, std::uint16_t channels, std::uint16_t bits,
                    std::uint32_t frames) {
    // Bytes for one frame, that is one sample of each channel: two channels of 16 bits make 4.
    const std::uint32_t blockAlign = channels * bits / 8u;
    const std::uint32_t dataSize = frames * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    Append32(body, 16);
    // Format 1 stands for uncompressed PCM.
    Append16(body, 1);
    Append16(body, channels);
    Append32(body, sampleRate);
    Append32(body, sampleRate * blockAlign);
    Append16(body, static_cast<std::uint16_t>(blockAlign));
    Append16(body, bits);
    body += "LIST";
    // The size counts the three bytes of text and not the padding byte pushed after them. A reader
    // that trusts the size alone would look for the next chunk one byte too early and miss "data".
    Append32(body, 3);
    body += "abc";
    body.push_back('\0');
    body += "data";
    Append32(body, dataSize);
    // The samples are silence, as the length depends on the header alone.
    body.append(dataSize, '\0');
    std::string file = "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and size, which is why the body, starting
    // with "WAVE", is finished first.
    Append32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

class AudioClipLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("pellora-audio-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "sounds");
        // The sink captures this fixture, so TearDown has to remove it before the fixture is gone.
        // The message is a view, and it is copied into a string to outlive the call.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        std::filesystem::remove_all(folder_);
    }

    // Replaces a file of the same name. The stream is a temporary that closes at the end of its
    // statement, so the content is on disk before the path is returned.
    std::filesystem::path Write(const std::string& relative, std::string_view content) {
        std::ofstream(folder_ / relative, std::ios::binary) << content;
        return folder_ / relative;
    }

    std::filesystem::path folder_;
    std::vector<std::string> errors_;

private:
    std::uint64_t sink_ = 0;
};

} // namespace

TEST_F(AudioClipLibraryTest, WavLengthComesFromTheHeader) {
    struct Case {
        std::uint32_t rate;
        std::uint16_t channels, bits;
        std::uint32_t frames;
        float seconds;
    };
    const Case cases[] = {{8000, 1, 16, 4000, 0.5f}, {44100, 2, 16, 44100, 1.0f}, {22050, 1, 8, 5512, 0.25f}};
    for (const auto& c : cases) {
        auto path = Write("sounds/clip.wav", MakeWav(c.rate, c.channels, c.bits, c.frames));
        auto length = AudioClipLibrary::WavLengthSeconds(path);
        ASSERT_TRUE(length.has_value());
        // Length is frames / rate. 5512 / 22050 is slightly less than 0.25, hence the tolerance.
        EXPECT_NEAR(*length, c.seconds, 1e-3);
    }
    for (const char* bad : {"", "RIFF", "RIFF\x04\0\0\0WAVX", "not a wav file at all"}) {
        EXPECT_FALSE(AudioClipLibrary::WavLengthSeconds(Write("sounds/bad.wav", bad)).has_value());
    }
    // A file that does not exist gives an empty result, just like an unreadable one.
    EXPECT_FALSE(AudioClipLibrary::WavLengthSeconds(folder_ / "missing.wav").has_value());
}

TEST_F(AudioClipLibraryTest, LoadsWavAndToneClipsFromASoundTable) {
    Write("sounds/click.wav", MakeWav(8000, 1, 16, 800));
    // WAV paths are relative to the table's folder. "Bgm" names a file that is not there but also
    // has a tone to fall back on.
    auto table = Write("sounds.json", R"({"clips": [
        {"name": "Click", "wav": "sounds/click.wav"},
        {"name": "Beep", "tone": {"frequencyHz": 880, "durationS": 0.15, "volume": 0.5}},
        {"name": "Bgm", "wav": "sounds/absent.wav", "tone": {"frequencyHz": 262, "durationS": 2}}
    ]})");
    AudioClipLibrary library;
    ASSERT_TRUE(library.LoadFile(table));
    // Names come back sorted, not in table order.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Beep", "Bgm", "Click"}));

    const auto* click = library.Find("Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->wavPath(), folder_ / "sounds/click.wav");
    EXPECT_FALSE(click->tone().has_value());
    // 800 frames at 8000 per second last 0.1 s.
    EXPECT_NEAR(click->length(), 0.1f, 1e-4);

    const auto* beep = library.Find("Beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(beep->tone(), (ToneDescription{880.0f, 0.15f, 0.5f}));
    EXPECT_FLOAT_EQ(beep->length(), 0.15f);

    const auto* bgm = library.Find("Bgm");
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->length(), 2.0f); // the file is absent, so the tone sounds
    // The table gives no volume for this tone, so it gets the full 1.
    EXPECT_FLOAT_EQ(bgm->tone()->volume, 1.0f);
    EXPECT_EQ(library.Find("Nope"), nullptr);
    // A missing WAV is no error as long as the clip has a tone.
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AudioClipLibraryTest, InvalidClipsAreLoggedAndSkippedWhileValidOnesLoad) {
    // Each entry breaks one rule. "WavNotText" shows that a usable tone does not excuse a field of
    // the wrong type, unlike a file that is merely absent.
    const char* invalid[] = {
        R"("just text")",
        R"({"tone": {"frequencyHz": 440, "durationS": 1}})",
        R"({"name": "", "tone": {"frequencyHz": 440, "durationS": 1}})",
        R"({"name": "NoSound"})",
        R"({"name": "OnlyMissingWav", "wav": "gone.wav"})",
        R"({"name": "WavNotText", "wav": 3, "tone": {"frequencyHz": 440, "durationS": 1}})",
        R"({"name": "ToneNotObject", "tone": 440})",
        R"({"name": "NoFrequency", "tone": {"durationS": 1}})",
        R"({"name": "ZeroDuration", "tone": {"frequencyHz": 440, "durationS": 0}})",
        R"({"name": "LoudTone", "tone": {"frequencyHz": 440, "durationS": 1, "volume": 1.5}})",
    };
    for (const char* clip : invalid) {
        SCOPED_TRACE(clip);
        errors_.clear();
        // The bad clip comes first and a good one follows, so the error must name index 0 and
        // loading must go on past it.
        const auto json =
            nlohmann::json::parse(std::string(R"({"clips": [)") + clip +
                                  R"(, {"name": "Good", "tone": {"frequencyHz": 440, "durationS": 1}}]})");
        AudioClipLibrary library;
        // False means that at least one clip was skipped, not that the library is empty.
        EXPECT_FALSE(library.LoadJson(json, folder_, "test table"));
        EXPECT_EQ(library.Names(), std::vector<std::string>{"Good"});
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("test table, clip 0"), std::string::npos);
    }
}

TEST_F(AudioClipLibraryTest, DamagedOrMissingTableGivesAnErrorNamingTheFile) {
    // In turn: JSON that breaks off, an object without "clips", and a top level that is not an
    // object.
    const std::pair<const char*, const char*> tables[] = {
        {"broken.json", R"({"clips": [)"}, {"noclips.json", R"({"sounds": []})"}, {"array.json", "[]"}};
    for (const auto& [name, content] : tables) {
        SCOPED_TRACE(name);
        errors_.clear();
        AudioClipLibrary library;
        EXPECT_FALSE(library.LoadFile(Write(name, content)));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(name), std::string::npos);
    }
    AudioClipLibrary library;
    EXPECT_FALSE(library.LoadFile(folder_ / "absent.json"));
    EXPECT_EQ(library.size(), 0u);
}

TEST_F(AudioClipLibraryTest, AddingASameNamedClipReplacesItInPlace) {
    AudioClipLibrary library;
    // The address is kept to show that it stays good while another clip is added and this one is
    // replaced. Code that holds a clip pointer can rely on this and will see the new tone and
    // length.
    const auto* first = &library.Add(engine::AudioClip::FromTone("Tap", {440.0f, 0.1f, 1.0f}));
    library.Add(engine::AudioClip::FromTone("Other", {220.0f, 0.3f, 1.0f}));
    library.Add(engine::AudioClip::FromTone("Tap", {660.0f, 0.2f, 1.0f}));
    EXPECT_EQ(library.Find("Tap"), first);
    EXPECT_FLOAT_EQ(first->tone()->frequencyHz, 660.0f);
    EXPECT_FLOAT_EQ(first->length(), 0.2f);
    EXPECT_EQ(library.size(), 2u);
}
