#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/NotCopied.h"

namespace engine::ui {
class Image;
}

namespace KORVANTIS_UIPackage {

// An animated on/off switch: the knob slides across the background, whose colour blends toward the
// target's. The state changes only when an animation ends. A new animation replaces one still running,
// so a quick second tap reverses the first instead of racing it; only the animation that finishes
// reports.
class UISwitch : public engine::ComponentT<UISwitch>, public engine::ui::IPointerClickHandler {
public:
    bool _Debug = false;
    bool _Status = false;
    float speed = 4;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::ui::Image> imageBackground;
    engine::Ref<engine::ui::Image> imageKnob;
    engine::render::Color setOnColor{0.18f, 0.62f, 0.31f, 1};
    engine::render::Color setOffColor{0.62f, 0.62f, 0.62f, 1};
    engine::DesignEvent<bool> OnSwitchStatusUpdated;

    [[nodiscard]] bool Status() const { return _Status; }
    // The state the switch shows or is moving to.
    [[nodiscard]] bool TargetStatus() const { return IsAnimating() ? *heading_ : _Status; }
    [[nodiscard]] bool IsAnimating() const { return animation_->isRunning(); }

    void SetOn();
    void SetOff();
    void SetOnWithOutNotification();
    void SetOffWithOutNotification();
    engine::Routine SetOnWithAnimation(bool notification);
    engine::Routine SetOffWithAnimation(bool notification);

    void Awake() override;
    void Start() override;
    void OnPointerClick(const engine::ui::PointerEventData& event) override;

private:
    engine::Routine Animate(bool on, bool notification);
    engine::Routine RedrawAtFirstFrame();
    void StartAnimation(bool on, bool notification);
    void AddDebugButtons();

    engine::ui::NotCopied<engine::RoutineHandle> animation_;
    engine::ui::NotCopied<bool> heading_;
    // Set once any animation started, so the first-frame redraw keeps a state restored before it.
    engine::ui::NotCopied<bool> animationStarted_;
};

} // namespace KORVANTIS_UIPackage
