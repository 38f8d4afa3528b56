#include "framework/widgets/UISwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapFeedback.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace KORVANTIS_UIPackage {
namespace {

engine::render::Color Blend(engine::render::Color from, engine::render::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A missing image or rect counts as width 0, so callers need no null checks of their own.
float Width(const engine::ui::Image* image) {
    const auto* rect = image ? image->rectTransform() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

} // namespace

void UISwitch::SetOn() {
    StartAnimation(true, true);
}
void UISwitch::SetOff() {
    StartAnimation(false, true);
}
void UISwitch::SetOnWithOutNotification() {
    StartAnimation(true, false);
}
void UISwitch::SetOffWithOutNotification() {
    StartAnimation(false, false);
}

engine::Routine UISwitch::SetOnWithAnimation(bool notification) {
    return Animate(true, notification);
}
engine::Routine UISwitch::SetOffWithAnimation(bool notification) {
    return Animate(false, notification);
}

// The heading is set before the routine starts, since TargetStatus reads it while the animation
// runs.
void UISwitch::StartAnimation(bool on, bool notification) {
    StopRoutine(*animation_);
    *heading_ = on;
    *animationStarted_ = true;
    *animation_ = StartRoutine(Animate(on, notification));
}

engine::Routine UISwitch::Animate(bool on, bool notification) {
    float t = 0;
    // Knob travel is what the background leaves free: 160 wide with a 60 wide knob gives 100, so
    // at a = 0.25 the knob is at 25 going on and 75 going off.
    const float travel = Width(imageBackground) - Width(imageKnob);
    auto* knob = imageKnob ? imageKnob->rectTransform() : nullptr;
    while (t < 1) {
        co_await engine::FixedStep{};
        // Progress grows by step time times speed, so speed 4 takes about a quarter second. Speed
        // must be above zero or the loop never ends.
        t = std::min(1.0f, t + static_cast<float>(engine::Time::fixedDeltaTime()) * speed);
        const float a = animationCurve.Evaluate(t);
        if (knob)
            knob->SetAnchoredPosition({on ? a * travel : travel - a * travel, knob->anchoredPosition().y});
        // Each step blends from the colour already reached, so a reversed switch starts from its
        // present shade.
        if (imageBackground)
            imageBackground->SetColor(Blend(imageBackground->color(), on ? setOnColor : setOffColor, a));
    }
    _Status = on;
    if (notification) OnSwitchStatusUpdated.Invoke(on);
}

void UISwitch::Awake() {
    if (_Debug) AddDebugButtons();
}

void UISwitch::Start() {
    StartRoutine(RedrawAtFirstFrame());
}

engine::Routine UISwitch::RedrawAtFirstFrame() {
    co_await engine::EndOfFrame{};
    // A state a screen restored before this frame is already on its way; redrawing would undo nothing
    // but could race it.
    if (*animationStarted_) co_return;
    // Without notification, because drawing the initial state is not a change.
    StartAnimation(_Status, false);
}

void UISwitch::OnPointerClick(const engine::ui::PointerEventData&) {
    engine::Log::Info("OnPointerClick");
    if (TargetStatus())
        SetOff();
    else
        SetOn();
    engine::ui::TapFeedback::controlChanged.Raise(gameObject());
}

void UISwitch::AddDebugButtons() {
    namespace ui = engine::ui;
    const float width = Width(imageBackground);
    ui::MakeButton(gameObject(), "Button_DebugOn", "On", {0, -130, width / 2, 120}).onClick.Bind([this] {
        SetOn();
    });
    ui::MakeButton(gameObject(), "Button_DebugOff", "Off", {width / 2, -130, width / 2, 120})
        .onClick.Bind([this] { SetOff(); });
}

} // namespace KORVANTIS_UIPackage
