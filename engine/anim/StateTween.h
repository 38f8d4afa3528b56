#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Vector3.h"

#include <array>

namespace engine {

class GameObject;

// A property an animator state drives over one pass, so the state shows in the window: from `from` at
// normalized time 0 to `to` at 1, eased by `curve` (normalized time to blend factor; linear when it
// has no keys). Targets on the animator's object:
//   Alpha     CanvasGroup alpha, else the alpha of its Graphics (Image, Text), else its SpriteRenderer's
//   Tint      the colour of its Graphics, else of its SpriteRenderer
//   Scale     Transform local scale
//   Position  RectTransform anchored position, else Transform local position
//   Rotation  degrees about the view axis (local)
struct StateTween {
    enum class Property { Alpha, Tint, Scale, Position, Rotation };

    Property property = Property::Alpha;
    std::array<float, 4> from{};
    std::array<float, 4> to{};
    AnimationCurve curve;

    static StateTween Alpha(float from, float to);
    static StateTween Tint(render::Color from, render::Color to);
    static StateTween Scale(Vector3 from, Vector3 to);
    static StateTween UniformScale(float from, float to);
    static StateTween Position(Vector3 from, Vector3 to);
    static StateTween Rotation(float fromDegrees, float toDegrees);
    StateTween& WithCurve(AnimationCurve easing);

    [[nodiscard]] std::array<float, 4> ValueAt(float normalizedTime) const;
    // False when the object has no component this tween can drive.
    bool ApplyTo(GameObject& object, float normalizedTime) const;
};

} // namespace engine
