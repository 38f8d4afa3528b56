/*
 * Checks the volume side of the audio system: a mixer's groups and named parameters, the way its
 * changes reach the playing backend, and the voices kept by the null backend. SetFloat on a
 * parameter changes the dB volume of the group it was exposed for, and a group's effective volume
 * also takes in its parents. The first tests use mixers of their own, while the service tests
 * share the global Audio state and so reset it before and after.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Audio;
using engine::AudioMixer;
using engine::NullAudioBackend;

TEST(AudioMixer, StandardMixerHasTheAppGroupsUnderMaster) {
    auto mixer = AudioMixer::CreateStandard("Main");
    auto* app = mixer->FindGroup("MainApplication");
    auto* games = mixer->FindGroup("Games");
    ASSERT_TRUE(app && games);
    EXPECT_EQ(app->parent(), &mixer->master());
    EXPECT_EQ(games->parent(), &mixer->master());
    EXPECT_EQ(mixer->master().name(), "Master");
    // The names are expected in sorted order, whatever order the groups were made in.
    EXPECT_EQ(mixer->ParameterNames(),
              (std::vector<std::string>{"Games_Volume", "MainApplication_Volume", "Master_Volume"}));
    EXPECT_EQ(mixer->FindGroup("Nope"), nullptr);
}

TEST(AudioMixer, SetFloatWritesAndClampsKnownParametersAndRefusesOthers) {
    auto mixer = AudioMixer::CreateStandard("Main");
    struct Case {
        const char* parameter;
        float written;
        bool accepted;
        // Differs from accepted for a value that is not a number: the write is refused, but the
        // parameter exists and can still be read.
        bool known;
        float readBack;
    };
    // The rows share one mixer, so their order matters. The NaN row reads back -80 because the
    // -120 two rows earlier was clamped to it. Values are held to -80..20 dB, and names are
    // case-sensitive.
    const Case cases[] = {
        {"Games_Volume", -40.0f, true, true, -40.0f},
        {"MainApplication_Volume", -79.2f, true, true, -79.2f},
        {"Games_Volume", -120.0f, true, true, -80.0f},
        {"Master_Volume", 30.0f, true, true, 20.0f},
        {"Games_Volume", std::numeric_limits<float>::quiet_NaN(), false, true, -80.0f},
        {"Unknown_Volume", -10.0f, false, false, 0.5f},
        {"games_volume", -10.0f, false, false, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(mixer->SetFloat(c.parameter, c.written), c.accepted);
        float out = 0.5f; // left alone for an unknown parameter
        EXPECT_EQ(mixer->GetFloat(c.parameter, out), c.known);
        EXPECT_FLOAT_EQ(out, c.readBack);
    }
}

TEST(AudioMixer, EffectiveVolumeMultipliesTheGroupChain) {
    auto mixer = AudioMixer::CreateStandard("Main");
    auto& games = *mixer->FindGroup("Games");
    auto& effects = mixer->AddGroup("Effects", &games);
    // Asking for a group that exists returns it, even when no parent is given.
    EXPECT_EQ(&mixer->AddGroup("Effects"), &effects);
    ASSERT_TRUE(mixer->ExposeParameter("Effects_Volume", effects));
    // A parameter name can be exposed once; a second group cannot take it over.
    EXPECT_FALSE(mixer->ExposeParameter("Effects_Volume", games));

    mixer->SetFloat("Master_Volume", -20.0f);
    mixer->SetFloat("Games_Volume", -6.0f);
    mixer->SetFloat("Effects_Volume", 0.0f);
    // Volumes in dB become factors of 10^(dB / 20), and the chain multiplies them: -20 gives 0.1,
    // -6 about 0.501 and 0 gives 1, so about 0.0501 in all.
    EXPECT_NEAR(effects.EffectiveVolumeLinear(), 0.1f * std::pow(10.0f, -0.3f), 1e-6);
    EXPECT_NEAR(mixer->FindGroup("MainApplication")->EffectiveVolumeLinear(), 0.1f, 1e-6);
    // The lowest volume is a very small factor, not zero.
    EXPECT_NEAR(engine::AudioMixerGroup::DbToLinear(-80.0f), 0.0001f, 1e-9);

    auto other = AudioMixer::CreateStandard("Other");
    // A mixer exposes parameters for its own groups and refuses one that belongs to another mixer.
    EXPECT_FALSE(mixer->ExposeParameter("Foreign", other->master()));
}

class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    // Looks the backend up anew on each call, since SetBackend may have replaced it. A backend of
    // another type would make the cast throw and fail the test.
    static NullAudioBackend& Null() { return dynamic_cast<NullAudioBackend&>(Audio::Backend()); }
};

TEST_F(AudioServiceTest, MixerVolumeChangesReachTheBackendAndANewBackendGetsThemAll) {
    auto& mixer = Audio::MainMixer();
    EXPECT_EQ(&Audio::MainMixer(), &mixer);
    EXPECT_EQ(Audio::FindMixer("Main"), &mixer);
    EXPECT_EQ(Null().GroupVolumeDb("Games"), 0.0f);

    mixer.SetFloat("MainApplication_Volume", -80.0f);
    mixer.SetFloat("Games_Volume", -40.0f);
    EXPECT_EQ(Null().GroupVolumeDb("MainApplication"), -80.0f);
    EXPECT_EQ(Null().GroupVolumeDb("Games"), -40.0f);

    // The new backend is told the current volumes when it is set, with no further SetFloat,
    // including that of "Master", which was never changed.
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    EXPECT_EQ(Null().GroupVolumeDb("MainApplication"), -80.0f);
    EXPECT_EQ(Null().GroupVolumeDb("Games"), -40.0f);
    EXPECT_EQ(Null().GroupVolumeDb("Master"), 0.0f);
    mixer.SetFloat("Games_Volume", -3.0f);
    EXPECT_EQ(Null().GroupVolumeDb("Games"), -3.0f);

    auto standalone = AudioMixer::CreateStandard("Standalone");
    standalone->SetFloat("Games_Volume", -10.0f);
    // Only mixers known to Audio are connected to the backend. This one has a "Games" group too,
    // but the backend keeps its -3.
    EXPECT_EQ(Null().GroupVolumeDb("Games"), -3.0f);
}

TEST_F(AudioServiceTest, NullBackendRecordsVoicesAndEndsOneShotsAfterTheirLength) {
    auto& backend = Null();
    auto& games = *Audio::MainMixer().FindGroup("Games");
    const auto tap = engine::AudioClip::FromTone("Tap", {440.0f, 0.5f, 1.0f});
    const auto bgm = engine::AudioClip::FromTone("Bgm", {262.0f, 1.0f, 1.0f});

    // The volume of 1.5 is above the range and is recorded as 1.
    const auto once = backend.Play(tap, 1.5f, false, &games);
    const auto looped = backend.Play(bgm, 0.8f, true, nullptr);
    ASSERT_EQ(backend.voices().size(), 2u);
    EXPECT_EQ(backend.voices()[0].clip, "Tap");
    EXPECT_EQ(backend.voices()[0].group, "Games");
    EXPECT_FLOAT_EQ(backend.voices()[0].volume, 1.0f);
    EXPECT_TRUE(backend.voices()[1].loop);
    // A voice played without a group has an empty group name.
    EXPECT_EQ(backend.voices()[1].group, "");
    EXPECT_NE(once, looped);

    // Two steps of 0.3 s straddle the 0.5 s clip: it still plays at 0.3 and has ended at 0.6. The
    // looped 1 s clip survives a further 5 s.
    backend.Advance(0.3f);
    EXPECT_TRUE(backend.IsPlaying(once));
    backend.Advance(0.3f);
    EXPECT_FALSE(backend.IsPlaying(once));
    backend.Advance(5.0f);
    EXPECT_TRUE(backend.IsPlaying(looped));

    backend.SetVoiceVolume(looped, 0.25f);
    EXPECT_FLOAT_EQ(backend.FindVoice(looped)->volume, 0.25f);
    backend.Stop(looped);
    // Stopping the id that stands for no voice is harmless, but the call is still recorded.
    backend.Stop(engine::kNoVoice);
    EXPECT_FALSE(backend.IsPlaying(looped));
    EXPECT_EQ(backend.stopCalls(), (std::vector<engine::VoiceId>{looped, engine::kNoVoice}));
    EXPECT_TRUE(backend.PlayingVoices().empty());
    // An id that was never given out counts as not playing.
    EXPECT_FALSE(backend.IsPlaying(12345));
}
