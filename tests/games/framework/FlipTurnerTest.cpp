/*
 * Checks how FlipTurner turns an angle into a scale on one axis, how its flips and turns run frame
 * by frame, and how FrameMotion scales per-frame figures. Each card starts with the uneven scale
 * 2, 3, 1, so a change on the wrong axis shows up. Tests either set an angle directly or start a
 * motion and advance frames, then read the angle and the transform. Motions follow the engine's
 * time scale, which the pause tests set to 0 and put back to 1.
 */
#include "framework/games/FlipTurner.h"
#include "framework/games/FrameMotion.h"

#include "support/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Transform.h"

#include <gtest/gtest.h>

namespace {

using Games::Common::FlipTurner;

class FlipTurnerTest : public support::UiFixture {
protected:
    // Builds a fresh scene with one card and points the transform member at it, so a later call
    // replaces the earlier pointer. The scale is set before the turner is added, so the turner
    // meets the card at its resting size.
    FlipTurner& MakeTurner(FlipTurner::Axis axis) {
        auto& card = NewScene().CreateRoot("Card");
        transform = &card.AddComponent<engine::Transform>();
        transform->SetLocalScale({2, 3, 1});
        auto& turner = card.AddComponent<FlipTurner>();
        turner.axis = axis;
        return turner;
    }
    engine::Transform* transform = nullptr;
};

TEST_F(FlipTurnerTest, AHalfwayTurnHalvesTheScaleOnItsAxisOnly) {
    const struct {
        FlipTurner::Axis axis;
        engine::Vector3 scale;
    } cases[] = {{FlipTurner::Axis::Y, {1, 3, 1}}, {FlipTurner::Axis::X, {2, 1.5f, 1}}};
    for (const auto& c : cases) {
        auto& turner = MakeTurner(c.axis);
        // The scale follows the cosine of the angle: cos 60° = 0.5 makes 2 into 1 or 3 into 1.5.
        // At 120° the cosine is -0.5, and its size without the sign is used.
        turner.SetAngle(60);
        EXPECT_NEAR(transform->localScale().x, c.scale.x, 1e-4);
        EXPECT_NEAR(transform->localScale().y, c.scale.y, 1e-4);
        EXPECT_FALSE(turner.showsFarSide());
        turner.SetAngle(120); // past the edge: the far side, drawn unmirrored at the same width
        EXPECT_TRUE(turner.showsFarSide());
        EXPECT_NEAR(transform->localScale().x, c.scale.x, 1e-4);
        EXPECT_NEAR(transform->localScale().y, c.scale.y, 1e-4);
        turner.ResetTurn();
        EXPECT_NEAR(transform->localScale().x, 2, 1e-4);
        EXPECT_NEAR(transform->localScale().y, 3, 1e-4);
        Restart();
    }
}

// A quaternion component is the sine of half the angle: sin 45° = 0.7071 for 90°, and twice the
// arcsine of 0.71 gives 90.46°.
TEST_F(FlipTurnerTest, ThresholdsOfTheQuaternionBecomeAngles) {
    EXPECT_NEAR(FlipTurner::AngleOfQuaternionComponent(0.71f), 90.46, 0.01);
    EXPECT_NEAR(FlipTurner::QuaternionComponent(90), 0.7071, 1e-4);
    EXPECT_NEAR(FlipTurner::AngleOfQuaternionComponent(FlipTurner::QuaternionComponent(37)), 37, 1e-3);
}

TEST_F(FlipTurnerTest, AFlipSwitchesFaceOnceAtTheReversalAndEndsFlat) {
    auto& turner = MakeTurner(FlipTurner::Axis::Y);
    int reversals = 0, done = 0;
    float angleAtReversal = 0;
    // The threshold is 90.46°, so the 90° of frame 18 do not reach it and frame 19 goes on to 95°.
    // The reversal is then reported at 90°, on the way back.
    turner.StartFlip(
        {5, FlipTurner::AngleOfQuaternionComponent(0.71f)},
        [&] {
            ++reversals;
            angleAtReversal = turner.angle();
        },
        [&] { ++done; });
    // 5 degrees a frame: 19 frames up to 95, one back to 90, 18 down to 0 and the frame that sees it.
    RunFrames(19);
    EXPECT_EQ(reversals, 0);
    EXPECT_NEAR(turner.angle(), 95, 1e-3);
    RunFrames(1);
    EXPECT_EQ(reversals, 1);
    EXPECT_NEAR(angleAtReversal, 90, 1e-3);
    RunFrames(18);
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(reversals, 1);
    EXPECT_FALSE(turner.isTurning());
    EXPECT_NEAR(transform->localScale().x, 2, 1e-4);
}

TEST_F(FlipTurnerTest, APauseHoldsTheTurnAndAResumeGoesOn) {
    auto& turner = MakeTurner(FlipTurner::Axis::X);
    bool arrived = false;
    // At 100 degrees a second, 0.45 s give 45°, with a tolerance of about one frame's step. The
    // 0.5 s after the pause would lead to 95°, so the turn must stop at exactly 90°, where the
    // card has no height left.
    turner.StartTurnTo(90, 100, [&] { arrived = true; });
    RunSeconds(0.45);
    const float held = turner.angle();
    EXPECT_NEAR(held, 45, 2);
    engine::Time::SetTimeScale(0);
    RunSeconds(5);
    EXPECT_EQ(turner.angle(), held);
    EXPECT_FALSE(arrived);
    engine::Time::SetTimeScale(1);
    RunSeconds(0.5);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(turner.angle(), 90);
    EXPECT_NEAR(transform->localScale().y, 0, 1e-4);
}

TEST_F(FlipTurnerTest, PerFrameFiguresFollowTheScaledFrameTime) {
    NewScene();
    // A frame has to run after each change of time scale, because the figure is taken from the
    // time of the current frame.
    RunFrames(1);
    EXPECT_NEAR(Games::Common::FrameMotion::Scaled(3), 3, 1e-4);
    engine::Time::SetTimeScale(0.5f);
    RunFrames(1);
    EXPECT_NEAR(Games::Common::FrameMotion::Scaled(3), 1.5, 1e-4);
    engine::Time::SetTimeScale(0);
    RunFrames(1);
    EXPECT_EQ(Games::Common::FrameMotion::Scaled(3), 0);
    engine::Time::SetTimeScale(1);
}

} // namespace
