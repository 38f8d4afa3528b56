/*
 * Turns normalized time into a property value and writes it to a component of a game object. The
 * factories pack each kind of value into the same four floats and ApplyTo unpacks them by
 * property, so the two must agree on which slots are used. ValueAt interpolates without touching
 * an object; ApplyTo calls it, picks the target and reports whether there was one.
 */
#include "engine/anim/StateTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace engine {
namespace {

using Values = std::array<float, 4>;

StateTween Make(StateTween::Property property, Values from, Values to) {
    StateTween tween;
    tween.property = property;
    tween.from = from;
    tween.to = to;
    return tween;
}

Values ColorValues(render::Color color) {
    return {color.r, color.g, color.b, color.a};
}

render::Color ToColor(const Values& v) {
    return {v[0], v[1], v[2], v[3]};
}

bool ApplyAlpha(GameObject& object, float alpha) {
    // A CanvasGroup takes precedence, and the object's Graphics then keep their own alpha.
    if (auto* group = object.GetComponent<ui::CanvasGroup>()) {
        group->SetAlpha(alpha);
        return true;
    }
    auto graphics = object.GetComponents<ui::Graphic>();
    for (auto* graphic : graphics) {
        // The current colour is read back so that just its alpha changes and the red, green and
        // blue set elsewhere survive.
        auto color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
    if (!graphics.empty()) return true;
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        auto color = sprite->color();
        color.a = alpha;
        sprite->SetColor(color);
        return true;
    }
    return false;
}

bool ApplyTint(GameObject& object, render::Color color) {
    auto graphics = object.GetComponents<ui::Graphic>();
    // The whole colour is written, alpha included, so this replaces an alpha set on the same
    // Graphics before.
    for (auto* graphic : graphics)
        graphic->SetColor(color);
    if (!graphics.empty()) return true;
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->SetColor(color);
        return true;
    }
    return false;
}

} // namespace

StateTween StateTween::Alpha(float from, float to) {
    // Uses slot 0 alone; the other slots are zero on both sides and stay zero when blended.
    return Make(Property::Alpha, {from}, {to});
}

StateTween StateTween::Tint(render::Color from, render::Color to) {
    return Make(Property::Tint, ColorValues(from), ColorValues(to));
}

StateTween StateTween::Scale(Vector3 from, Vector3 to) {
    return Make(Property::Scale, {from.x, from.y, from.z}, {to.x, to.y, to.z});
}

StateTween StateTween::UniformScale(float from, float to) {
    return Scale({from, from, from}, {to, to, to});
}

StateTween StateTween::Position(Vector3 from, Vector3 to) {
    return Make(Property::Position, {from.x, from.y, from.z}, {to.x, to.y, to.z});
}

StateTween StateTween::Rotation(float fromDegrees, float toDegrees) {
    return Make(Property::Rotation, {fromDegrees}, {toDegrees});
}

StateTween& StateTween::WithCurve(AnimationCurve easing) {
    curve = std::move(easing);
    return *this;
}

std::array<float, 4> StateTween::ValueAt(float normalizedTime) const {
    // Passes are not wrapped: 2.25 becomes 1, so the fraction within a looping pass has to be
    // worked out before the call.
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // Without keys, going from 2 to 6 at time 0.25 gives 3. The curve's result is not clamped, so
    // a blend of 1.2 from 0 to 10 overshoots to 12.
    const float blend = curve.length() == 0 ? t : curve.Evaluate(t);
    Values value{};
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = from[i] + (to[i] - from[i]) * blend;
    return value;
}

bool StateTween::ApplyTo(GameObject& object, float normalizedTime) const {
    const auto v = ValueAt(normalizedTime);
    auto* transform = object.GetComponent<Transform>();
    switch (property) {
    case Property::Alpha:
        return ApplyAlpha(object, v[0]);
    case Property::Tint:
        return ApplyTint(object, ToColor(v));
    case Property::Scale:
        if (transform) transform->SetLocalScale({v[0], v[1], v[2]});
        return transform != nullptr;
    case Property::Position:
        // RectTransform is tried first because it is also a Transform; its anchored position takes
        // x and y, and z is dropped. A null transform fails both tests and gives false.
        if (auto* rect = dynamic_cast<RectTransform*>(transform))
            rect->SetAnchoredPosition({v[0], v[1]});
        else if (transform)
            transform->SetLocalPosition({v[0], v[1], v[2]});
        return transform != nullptr;
    case Property::Rotation:
        // Sets the x and y angles to 0 as well.
        if (transform) transform->SetLocalEulerAngles({0, 0, v[0]});
        return transform != nullptr;
    }
    return false;
}

} // namespace engine
