/*
 * Checks the value of a keyed curve between its keys, where it follows a cubic Hermite segment,
 * and outside them, where it holds the nearest end value. Most tests pass a curve and expected
 * points to one shared helper; the last one edits the keys and follows their indices.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

struct Point {
    float time;
    float value;
};

void ExpectPoints(const AnimationCurve& curve, std::initializer_list<Point> points) {
    for (const auto& p : points) {
        // Adds the time to a failure message, which would otherwise not say which point of the
        // list was wrong.
        SCOPED_TRACE(p.time);
        EXPECT_NEAR(curve.Evaluate(p.time), p.value, 1e-5);
    }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

TEST(AnimationCurve, LinearIsAStraightLineClampedOutside) {
    ExpectPoints(AnimationCurve::Linear(0, 0, 1, 10),
                 {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {0.5f, 5}, {0.9f, 9}, {1, 10}, {3, 10}});
    ExpectPoints(AnimationCurve::Linear(2, 1, 4, 0), {{2.5f, 0.75f}, {3, 0.5f}, {5, 0}});
}

TEST(AnimationCurve, EaseInOutStartsAndEndsFlat) {
    const auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With flat ends the curve is s * s * (3 - 2 * s): at 0.25 that is 0.0625 * 2.5 = 0.15625.
    ExpectPoints(curve, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
    // Near the ends it moves much less than a straight line would.
    EXPECT_LT(curve.Evaluate(0.05f), 0.05f * 0.2f);
    EXPECT_GT(curve.Evaluate(0.95f), 1 - 0.05f * 0.2f);
}

TEST(AnimationCurve, ConstantAndDegenerateCurves) {
    ExpectPoints(AnimationCurve::Constant(0, 2, 3), {{-1, 3}, {1, 3}, {5, 3}});
    // Two keys at the same time collapse into one and the first value, 7, wins; a curve without
    // keys gives 0.
    ExpectPoints(AnimationCurve::Linear(1, 7, 1, 9), {{0, 7}, {1, 7}, {2, 7}});
    ExpectPoints(AnimationCurve(), {{0, 0}, {1, 0}});
    ExpectPoints(AnimationCurve({Keyframe{1, 4}}), {{0, 4}, {2, 4}});
    EXPECT_EQ(AnimationCurve::Linear(1, 7, 1, 9).length(), 1);
}

TEST(AnimationCurve, HermiteUsesTangentsScaledBySegmentLength) {
    // m0 = 2 * 2 = 4, m1 = 0: at s = 0.5 the value is 0.125 * 4 + 0.5 * 1;
    // at s = 0.25 it is 0.140625 * 4 + 0.15625 * 1.
    ExpectPoints(AnimationCurve({Keyframe{0, 0, 0, 2}, Keyframe{2, 1, 0, 0}}), {{1, 1.0f}, {0.5f, 0.71875f}});
    // Keys given out of order are sorted; each segment uses its own two keys.
    const AnimationCurve curve({Keyframe{2, 0, -1, -1}, Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 0, 0}});
    // At 0.5 the start tangent adds 0.125 * 1 to the halfway value 0.5, giving 0.625; the second
    // segment mirrors it.
    ExpectPoints(curve, {{0, 0}, {0.5f, 0.625f}, {1, 1}, {1.5f, 0.625f}, {2, 0}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    const AnimationCurve curve(
        {Keyframe{0, 1, 0, kInfinity}, Keyframe{1, 5, 0, 0}, Keyframe{2, 9, kInfinity, 0}});
    // One infinite tangent facing the segment is enough, on either key; the value jumps exactly at
    // the later key.
    ExpectPoints(curve, {{0, 1}, {0.99f, 1}, {1, 5}, {1.5f, 5}, {2, 9}});
}

TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesADuplicateTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    EXPECT_EQ(curve.AddKey(Keyframe{1, 5}), 1);
    EXPECT_EQ(curve.AddKey(Keyframe{1, 7}), -1);
    EXPECT_EQ(curve.AddKey(Keyframe{-1, 3}), 0);
    ASSERT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
    // The keys now sit at -1, 0, 1 and 2, so index 2 removes the one at time 1; index 10 is out of
    // range and changes nothing.
    curve.RemoveKey(2);
    curve.RemoveKey(10);
    EXPECT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(-2), 3);
}
