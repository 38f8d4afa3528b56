/*
 * Checks how a tween turns a time into a value, which component receives that value, and how an
 * animator applies the tweens of its current state. ValueAt does the blending alone, ApplyTo also
 * writes the result to an object and tells whether it found a fitting component, and the last test
 * lets an Animator do both as its states run. Times are fractions of the state's length, not
 * seconds.
 */
#include "engine/anim/StateTween.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Transform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class StateTweenTest : public support::EngineFixture {};

TEST_F(StateTweenTest, ValuesBlendFromStartToEndAlongTheCurve) {
    struct Case {
        const char* label;
        StateTween tween;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"linear start", StateTween::Alpha(0, 1), 0, 0},
        {"linear middle", StateTween::Alpha(0, 1), 0.25f, 0.25f},
        {"down", StateTween::Alpha(1, 0.5f), 0.5f, 0.75f},
        {"clamped past the end", StateTween::Rotation(0, 90), 2, 90},
        {"eased middle", StateTween::UniformScale(0, 2).WithCurve(AnimationCurve::EaseInOut(0, 0, 1, 1)),
         0.5f, 1},
        {"eased start is slow",
         StateTween::UniformScale(0, 2).WithCurve(AnimationCurve::EaseInOut(0, 0, 1, 1)), 0.1f, 0.056f},
    };
    // The value is start + (end - start) * curve(time), with the time held to 0..1. "down" gives 1
    // - 0.5 * 0.5 = 0.75. The eased curve at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028, which a scale
    // from 0 to 2 doubles to 0.056.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(c.tween.ValueAt(c.time)[0], c.expected, 1e-3);
    }
}

TEST_F(StateTweenTest, EachPropertyDrivesTheComponentItNames) {
    auto& panel = GameObject::Create("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    auto& image = panel.AddComponent<ui::Image>();
    auto& chest = GameObject::Create("Chest");
    auto& transform = chest.AddComponent<Transform>();
    auto& sprite = chest.AddComponent<SpriteRenderer>();
    auto& bare = GameObject::Create("Bare");

    EXPECT_TRUE(StateTween::Alpha(1, 0).ApplyTo(panel, 0.5f));
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f) << "a canvas group takes the alpha";
    // A canvas group has no colour, so the tint goes to the image even though the group took the
    // alpha.
    EXPECT_TRUE(StateTween::Tint({1, 0, 0, 1}, {0, 0, 1, 1}).ApplyTo(panel, 0.5f));
    EXPECT_EQ(image.color(), (render::Color{0.5f, 0, 0.5f, 1}));
    // On a RectTransform a position sets the two-dimensional anchored position; z is dropped.
    EXPECT_TRUE(StateTween::Position({0, 0, 0}, {100, -50, 0}).ApplyTo(panel, 1));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{100, -50}));

    // With no canvas group present, the alpha falls to the sprite's own colour.
    EXPECT_TRUE(StateTween::Alpha(1, 0).ApplyTo(chest, 0.25f));
    EXPECT_FLOAT_EQ(sprite.color().a, 0.75f);
    EXPECT_TRUE(StateTween::Position({0, 0, 0}, {4, 2, 0}).ApplyTo(chest, 0.5f));
    EXPECT_EQ(transform.localPosition(), (Vector3{2, 1, 0}));
    EXPECT_TRUE(StateTween::Scale({1, 1, 1}, {2, 3, 1}).ApplyTo(chest, 1));
    EXPECT_EQ(transform.localScale(), (Vector3{2, 3, 1}));
    EXPECT_TRUE(StateTween::Rotation(0, -90).ApplyTo(chest, 0.5f));
    EXPECT_FLOAT_EQ(transform.localEulerAngles().z, -45.0f);

    // The object was given no component, so there is nothing to write to and ApplyTo reports
    // false.
    for (const auto& tween :
         {StateTween::Alpha(0, 1), StateTween::UniformScale(0, 1), StateTween::Rotation(0, 1)})
        EXPECT_FALSE(tween.ApplyTo(bare, 1));
}

TEST_F(StateTweenTest, AnimatorStatesShowThroughTheirTweens) {
    // A questionnaire element: hidden until its "Display" trigger fades it in over half a second.
    auto& text = GameObject::Create("TextDisplay");
    text.AddComponent<RectTransform>();
    auto& group = text.AddComponent<ui::CanvasGroup>();
    auto& animator = text.AddComponent<Animator>();
    animator.AddState("Hidden", 0.5f).AddTween(StateTween::Alpha(1, 0));
    animator.AddState("Display", 0.5f).AddTween(StateTween::Alpha(0, 1));
    animator.AddState("Pulse", 1.0f).Looping().AddTween(StateTween::UniformScale(1, 2));
    animator.AddAnyStateTransition(AnimatorTransition::OnTrigger("Display", "Display"));
    animator.AddAnyStateTransition(AnimatorTransition::OnTrigger("Hidden", "Hidden"));
    // "Hidden" is the default state, and 1 s outlasts its 0.5 s fade, so the alpha has settled at
    // 0.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    animator.SetTrigger("Display");
    RunSeconds(0.25);
    // Entering the state can cost a frame, which is 1/60 s of a 0.5 s fade or about 0.033; the
    // tolerance covers that.
    EXPECT_NEAR(group.alpha(), 0.5f, 0.04f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "the end value holds";

    animator.Play("Pulse", 0, 0.25f);
    // Advancing by 0 applies the tween at the time given to Play without moving on: 1 + 0.25 * (2
    // - 1) = 1.25.
    animator.Advance(0);
    // The object was given a RectTransform, which is also found when a Transform is asked for.
    EXPECT_FLOAT_EQ(text.GetComponent<Transform>()->localScale().x, 1.25f);
    animator.Advance(1.0);
    EXPECT_FLOAT_EQ(text.GetComponent<Transform>()->localScale().x, 1.25f) << "a loop repeats";

    support::LogCapture log;
    auto& bare = GameObject::Create("Bare");
    auto& lonely = bare.AddComponent<Animator>();
    lonely.AddState("Spin", 1.0f).AddTween(StateTween::Rotation(0, 360));
    // The tween finds no component in any of the three frames, yet the error is logged once.
    RunFrames(3);
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("state \"Spin\" has a tween for a component its object does not have"));
}

} // namespace
