/*
 * Shows a turn by shrinking the object's scale, driven by at most one motion at a time. Update
 * advances that motion, each angle change passes through SetAngle, and ApplyScale redraws from the
 * remembered rest scale. Callbacks run from inside Update.
 */
#include "framework/games/FlipTurner.h"

#include "framework/games/FrameMotion.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Games::Common {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

} // namespace

// The rest scale is copied too, so a copy made in mid-turn does not take its shrunken scale for
// the full one.
FlipTurner::FlipTurner(const FlipTurner& other)
    : engine::ComponentT<FlipTurner>(other), axis(other.axis), angle_(other.angle_),
      restScale_(other.restScale_) {}

// The sine of half the angle: 90 degrees gives about 0.707.
float FlipTurner::QuaternionComponent(float degrees) {
    return std::sin(degrees * kRadiansPerDegree / 2);
}

float FlipTurner::AngleOfQuaternionComponent(float component) {
    // The clamp keeps asin from returning NaN for a component just outside its range; 0.71 gives
    // about 90.5 degrees.
    return 2 * std::asin(std::clamp(component, -1.0f, 1.0f)) / kRadiansPerDegree;
}

void FlipTurner::SetAngle(float degrees) {
    angle_ = degrees;
    ApplyScale();
}

void FlipTurner::ResetTurn() {
    motion_.reset();
    SetAngle(0);
}

bool FlipTurner::showsFarSide() const {
    return std::cos(angle_ * kRadiansPerDegree) < 0;
}

void FlipTurner::StartFlip(Flip flip, std::function<void()> onReverse, std::function<void()> onDone) {
    motion_ = Motion{Motion::Kind::FlipRise, flip.stepPerFrame, flip.reverseAt, std::move(onReverse),
                     std::move(onDone)};
}

void FlipTurner::StartTurnTo(float target, float degreesPerSecond, std::function<void()> onDone) {
    motion_ = Motion{Motion::Kind::TurnTo, degreesPerSecond, target, {}, std::move(onDone)};
}

void FlipTurner::Update() {
    // With no time passed even a motion already at its target must wait, or its callback would run
    // during a pause.
    if (!motion_ || engine::Time::deltaTime() <= 0) return;
    if (motion_->kind == Motion::Kind::TurnTo)
        StepTurnTo(*motion_);
    else
        StepFlip(*motion_);
}

// From 0 with step 3 and reversal at 90, at 60 frames a second: frame 30 reaches 90, frame 31
// turns back to 87, frame 60 reaches 0 and frame 61 finishes.
void FlipTurner::StepFlip(Motion& motion) {
    const float step = FrameMotion::Scaled(motion.step);
    if (motion.kind == Motion::Kind::FlipRise) {
        if (angle_ < motion.target) {
            TurnBy(step);
            return;
        }
        // The frame that finds the reversal angle already turns back.
        motion.kind = Motion::Kind::FlipFall;
        TurnBy(-step);
        if (auto onReverse = std::move(motion.onReverse)) onReverse();
        return;
    }
    if (angle_ > 0) {
        TurnBy(-step);
        return;
    }
    Finish();
}

void FlipTurner::StepTurnTo(Motion& motion) {
    const float step = motion.step * static_cast<float>(engine::Time::deltaTime());
    const float left = motion.target - angle_;
    // The last step lands exactly: at 88 with target 90 and step 3, the angle becomes 90, not 91.
    if (std::abs(left) > step) {
        TurnBy(left > 0 ? step : -step);
        return;
    }
    SetAngle(motion.target);
    auto onDone = std::move(motion.onDone);
    motion_.reset();
    if (onDone) onDone();
}

void FlipTurner::Finish() {
    SetAngle(0);
    // The callback is moved out and the motion cleared before the call, so onDone may start a new
    // motion.
    auto onDone = std::move(motion_->onDone);
    motion_.reset();
    if (onDone) onDone();
}

void FlipTurner::ApplyScale() {
    auto* transform = gameObject().GetComponent<engine::Transform>();
    if (!transform) return;
    // Taken once, before the first shrink; reading it each time would compound the shrinking.
    if (!restScale_) restScale_ = transform->localScale();
    auto scale = *restScale_;
    const float shrink = std::abs(std::cos(angle_ * kRadiansPerDegree));
    if (axis == Axis::X)
        scale.y *= shrink;
    else
        scale.x *= shrink;
    transform->SetLocalScale(scale);
}

} // namespace Games::Common
