#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Vector3.h"

#include <functional>
#include <optional>

namespace Games::Common {

// Turns its object about the x or the y axis, which the engine cannot draw: the turn shows as the
// object's scale on that axis shrinking to cos(angle). Angles are in degrees; past 90 the object shows
// its far side (drawn unmirrored; the owner chooses what the far side shows). Motions run on scaled
// frame time, so a pause holds a turn where it is.
class FlipTurner : public engine::ComponentT<FlipTurner> {
public:
    enum class Axis { X, Y };

    // A there-and-back turn: up by stepPerFrame while below reverseAt, then down by the same step until
    // the angle is 0 or less.
    struct Flip {
        float stepPerFrame = 3;
        float reverseAt = 90;
    };

    Axis axis = Axis::Y;

    FlipTurner() = default;
    // A copy keeps the axis and the angle, not a motion under way (its callbacks belong to the original).
    FlipTurner(const FlipTurner& other);
    FlipTurner& operator=(const FlipTurner&) = delete;

    // The component of a rotation quaternion along the turning axis, and the angle that gives it: the
    // thresholds a turn is told in ("below 0.71") become angles.
    [[nodiscard]] static float QuaternionComponent(float degrees);
    [[nodiscard]] static float AngleOfQuaternionComponent(float component);

    [[nodiscard]] float angle() const { return angle_; }
    void SetAngle(float degrees);
    void TurnBy(float degrees) { SetAngle(angle_ + degrees); }
    // Back to no turn, with any motion dropped.
    void ResetTurn();
    // The far side faces the viewer (between 90 and 270 degrees).
    [[nodiscard]] bool showsFarSide() const;

    // Starts a there-and-back turn from the present angle. onReverse runs once at the reversal (where a
    // face is switched), onDone once the angle is back at 0. A motion under way is replaced.
    void StartFlip(Flip flip, std::function<void()> onReverse = {}, std::function<void()> onDone = {});
    // Turns towards target at degreesPerSecond of game time; onDone runs on arrival.
    void StartTurnTo(float target, float degreesPerSecond, std::function<void()> onDone = {});
    void StopMotion() { motion_.reset(); }
    [[nodiscard]] bool isTurning() const { return motion_.has_value(); }

    void Update() override;

private:
    struct Motion {
        enum class Kind { FlipRise, FlipFall, TurnTo } kind;
        float step = 0;
        float target = 0;
        std::function<void()> onReverse;
        std::function<void()> onDone;
    };

    void StepFlip(Motion& motion);
    void StepTurnTo(Motion& motion);
    void Finish();
    void ApplyScale();

    float angle_ = 0;
    std::optional<engine::Vector3> restScale_;
    std::optional<Motion> motion_;
};

} // namespace Games::Common
