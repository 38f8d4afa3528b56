/*
 * Mixes small hand-made sample buffers and compares the output with sums worked out by hand. A
 * voice contributes its sample times its own volume times the gain of each group it was started
 * with, and the total is clipped to the range -1 to 1. Groups are identified by pointers taken
 * from an AudioMixer, which therefore stays alive for the whole test.
 */
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/AudioMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

VoiceMixer::Samples Mono(std::vector<float> samples) {
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::vector<float> MixFrames(VoiceMixer& mixer, std::size_t frames, std::size_t channels = 1) {
    // Prefilled with 99 so that a Mix which added to the buffer, or left part of it untouched,
    // would show up in the result.
    std::vector<float> out(frames * channels, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, SumsVoicesWithTheirVolumesAndGroupGainsAndClips) {
    auto mixer = AudioMixer::CreateStandard("Main");
    const auto* master = &mixer->master();
    const auto* games = mixer->FindGroup("Games");
    struct Case {
        const char* label;
        float volumeA;
        std::vector<VoiceMixer::GroupGain> groupsA;
        float volumeB;
        std::vector<float> expected;
    };
    // Voice A's samples are 0.5, voice B's 0.25.
    const Case cases[] = {
        {"plain sum", 1, {}, 1, {0.75f, 0.75f}},
        {"volumes", 0.5f, {}, 0.0f, {0.25f, 0.25f}},
        {"group and its parent", 1, {{games, 0.5f}, {master, 0.5f}}, 0, {0.125f, 0.125f}},
    };
    // In the third case A gives 0.5 * 0.5 * 0.5 = 0.125, as the group and its parent both scale
    // it, and B is muted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        VoiceMixer voices(1);
        voices.Start(1, Mono({0.5f, 0.5f}), c.volumeA, true, c.groupsA);
        voices.Start(2, Mono({0.25f, 0.25f}), c.volumeB, true, {});
        EXPECT_THAT(MixFrames(voices, 2), Pointwise(FloatNear(1e-6f), c.expected));
    }
    // 0.9 + 0.9 = 1.8 is cut to 1.0, and the negative side likewise to -1.0.
    VoiceMixer loud(1);
    loud.Start(1, Mono({0.9f, -0.9f}), 1, true, {});
    loud.Start(2, Mono({0.9f, -0.9f}), 1, true, {});
    EXPECT_THAT(MixFrames(loud, 2), ElementsAreArray({1.0f, -1.0f}));
}

TEST(VoiceMixer, GroupGainChangesReachEveryVoiceThroughThatGroup) {
    auto mixer = AudioMixer::CreateStandard("Main");
    const auto* master = &mixer->master();
    const auto* games = mixer->FindGroup("Games");
    const auto* app = mixer->FindGroup("MainApplication");
    VoiceMixer voices(1);
    voices.Start(1, Mono({1.0f}), 1, true, {{games, 1}, {master, 1}});
    voices.Start(2, Mono({1.0f}), 0.5f, true, {{app, 1}, {master, 1}});
    // Voice 1 drops to 0.25 while voice 2, outside this group, stays at 0.5, so the sum is 0.75.
    // Halving master then scales both, giving 0.375.
    voices.SetGroupGain(games, 0.25f);
    EXPECT_THAT(MixFrames(voices, 1), Pointwise(FloatNear(1e-6f), {0.75f}));
    voices.SetGroupGain(master, 0.5f);
    EXPECT_THAT(MixFrames(voices, 1), Pointwise(FloatNear(1e-6f), {0.375f}));
    voices.SetVolume(2, 0);
    EXPECT_THAT(MixFrames(voices, 1), Pointwise(FloatNear(1e-6f), {0.125f}));
}

TEST(VoiceMixer, LoopsWrapAndOtherVoicesEndAtTheirLastSample) {
    // With two channels, four samples are two frames: the loop restarts in frame 3 with 0.1, and
    // voice 2 ends after frame 1, so the sums are 0.5, 0.2 and 0.1.
    VoiceMixer voices(2);
    voices.Start(1, Mono({0.1f, 0.1f, 0.2f, 0.2f}), 1, true, {});
    voices.Start(2, Mono({0.4f, 0.4f}), 1, false, {});
    EXPECT_THAT(MixFrames(voices, 3, 2), Pointwise(FloatNear(1e-6f), {0.5f, 0.5f, 0.2f, 0.2f, 0.1f, 0.1f}));
    EXPECT_TRUE(voices.IsPlaying(1));
    EXPECT_FALSE(voices.IsPlaying(2));
    voices.Stop(1);
    EXPECT_THAT(MixFrames(voices, 1, 2), ElementsAreArray({0.0f, 0.0f}));
    voices.RemoveFinished();
    EXPECT_EQ(voices.voiceCount(), 0u);
    voices.Start(3, Mono({}), 1, true, {});
    EXPECT_FALSE(voices.IsPlaying(3)) << "an empty sound ends at once";
}

} // namespace
