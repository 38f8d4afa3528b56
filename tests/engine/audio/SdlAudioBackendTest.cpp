/*
 * Plays WAV clips and generated tones through an SdlAudioBackend on SDL's dummy driver, and checks
 * which clips get a voice, what is logged and what the decoded samples look like. The tests write
 * WAV files into a per-process temp folder, wrap them in AudioClip objects and hand those to the
 * backend. The driver variable has to be set before the backend opens, and the fixture puts the
 * old value back afterwards.
 */
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

// Writes the low byte first whatever the byte order of the host: 0x2000 in two bytes becomes 00
// 20.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit mono PCM file of `frames` samples of a square wave.
void WriteWav(const std::filesystem::path& path, int rate, int frames) {
    std::ofstream out(path, std::ios::binary);
    // Two bytes per mono sample; the RIFF size adds the 36 header bytes that follow its own field,
    // so 2205 frames give 4410 and 4446.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out << "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(rate) * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out << "data";
    PutLittleEndian(out, dataBytes, 4);
    // The level flips every 20 samples between 0xE000 (-8192) and 0x2000 (+8192), which is -0.25
    // and +0.25 of full scale.
    for (int i = 0; i < frames; ++i)
        PutLittleEndian(out, (i / 20) % 2 ? 0x2000u : 0xE000u, 2);
}

// SDL's "dummy" driver consumes sound without hardware, so the real device path runs anywhere.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset variable leaves the optional empty, and TearDown then unsets it again instead
        // of setting it to an empty string.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previousDriver_ = driver;
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ =
            std::filesystem::temp_directory_path() / ("pellora-sdl-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        backend_ = SdlAudioBackend::Open();
        // Skipping here leaves out the test body, so tests can use backend_ without a null check;
        // TearDown still runs and cleans up.
        if (!backend_) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    void TearDown() override {
        // The backend goes first, while its folder and driver setting are still in place.
        backend_.reset();
        std::filesystem::remove_all(folder_);
        if (previousDriver_)
            ::setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

    std::filesystem::path folder_;
    std::unique_ptr<SdlAudioBackend> backend_;
    std::optional<std::string> previousDriver_;
};

TEST_F(SdlAudioBackendTest, PlaysWavFilesAndFallsBackToTonesOrReportsTheClip) {
    WriteWav(folder_ / "click.wav", 22050, 2205);
    std::ofstream(folder_ / "broken.wav") << "not a wav";
    const ToneDescription tone{660, 0.2f, 0.8f};
    struct Case {
        const char* label;
        AudioClip clip;
        bool plays;
        const char* logged; // fragment of a warning or error, or ""
    };
    const Case cases[] = {
        {"wav", AudioClip("click", 0.1f, folder_ / "click.wav", std::nullopt), true, ""},
        {"tone", AudioClip::FromTone("ding", tone), true, ""},
        {"broken wav with tone", AudioClip("buzz", 0.2f, folder_ / "broken.wav", tone), true, "cannot read"},
        {"missing wav, no tone", AudioClip("gone", 0.2f, folder_ / "gone.wav", std::nullopt), false,
         "clip \"gone\" has no readable WAV file and no tone"},
    };
    auto mixer = AudioMixer::CreateStandard("Main");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        support::LogCapture log;
        const VoiceId voice = backend_->Play(c.clip, 1.0f, true, mixer->FindGroup("Games"));
        EXPECT_EQ(voice != kNoVoice, c.plays);
        EXPECT_EQ(backend_->IsPlaying(voice), c.plays) << "a loop plays until stopped";
        if (*c.logged)
            EXPECT_TRUE(log.Has(LogLevel::Warning, c.logged) || log.HasError(c.logged));
        else
            EXPECT_TRUE(log.errors().empty());
        // For the clip that cannot play, voice is kNoVoice, so the calls below also check that the
        // backend accepts that id.
        backend_->SetGroupVolumeDb(*mixer->FindGroup("Games"), -40);
        backend_->SetVoiceVolume(voice, 0.5f);
        backend_->Stop(voice);
        EXPECT_FALSE(backend_->IsPlaying(voice));
        backend_->Advance(0.016f);
    }
}

TEST_F(SdlAudioBackendTest, WavFilesAreConvertedToTheOutputFormat) {
    WriteWav(folder_ / "click.wav", 22050, 2205);
    const auto sound = backend_->SoundOf(AudioClip("click", 0.1f, folder_ / "click.wav", std::nullopt));
    ASSERT_TRUE(sound);
    // 2205 frames at 22050 Hz last 0.1 s, hence a tenth of the output rate, times the channel
    // count; resampling may miss this by 1%.
    const std::size_t expected = SdlAudioBackend::kSampleRate / 10 * SdlAudioBackend::kChannels;
    EXPECT_NEAR(static_cast<double>(sound->size()), static_cast<double>(expected), 0.01 * expected);
    float peak = 0;
    for (float s : *sound)
        peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.4f) << "a quarter of full scale, with a little resampling overshoot";
}

} // namespace
