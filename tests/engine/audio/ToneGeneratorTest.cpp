/*
 * Checks generated tones by measuring the samples themselves: length, peak, periods counted from
 * zero crossings, equal channels and silent ends, at several rates and channel counts.
 */
#include "engine/audio/ToneGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::ToneDescription;
using engine::ToneGenerator;

TEST(ToneGenerator, MakesASineOfTheRightLengthPitchAndLoudnessWithSoftEdges) {
    struct Case {
        ToneDescription tone;
        int rate;
        int channels;
    };
    const Case cases[] = {
        {{440, 0.2f, 1.0f}, 48000, 2}, {{880, 0.1f, 0.5f}, 22050, 1}, {{100, 0.5f, 0.25f}, 8000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tone.frequencyHz);
        const auto samples = ToneGenerator::Generate(c.tone, c.rate, c.channels);
        // 0.2 s at 48000 Hz is 9600 frames, or 19200 interleaved samples for two channels;
        // rounding absorbs the float error in the duration.
        const auto frames = static_cast<std::size_t>(std::lround(c.tone.durationS * c.rate));
        ASSERT_EQ(samples.size(), frames * c.channels);

        float peak = 0;
        int rising = 0; // crossings of zero upwards on the first channel = periods
        for (std::size_t f = 0; f < frames; ++f) {
            const float s = samples[f * c.channels];
            peak = std::max(peak, std::abs(s));
            if (f > 0 && samples[(f - 1) * c.channels] < 0 && s >= 0) ++rising;
            for (int ch = 1; ch < c.channels; ++ch)
                ASSERT_EQ(samples[f * c.channels + ch], s);
        }
        EXPECT_LE(peak, c.tone.volume + 1e-6f);
        EXPECT_GT(peak, c.tone.volume * 0.95f);
        // 440 Hz for 0.2 s makes 88 periods; the margin of 1.5 covers crossings lost or gained at
        // the ends.
        EXPECT_NEAR(rising, c.tone.frequencyHz * c.tone.durationS, 1.5);
        EXPECT_NEAR(samples.front(), 0.0f, 1e-6f);
        EXPECT_NEAR(samples.back(), 0.0f, 1e-6f);
    }
    EXPECT_TRUE(ToneGenerator::Generate({440, 0, 1}, 48000, 2).empty());
    EXPECT_TRUE(ToneGenerator::Generate({440, 0.1f, 1}, 0, 2).empty());
}
