/*
 * Turns a control's press state, its own flag and the canvas groups' verdict into the target
 * graphic's tint. The setters and pointer handlers update their field first, then call
 * RefreshTint, which reads it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Otherwise enabling the control again would show it still pressed.
    if (!value) pressed_ = false;
    RefreshTint(CanvasGroup::EffectOn(gameObject()).interactable);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    RefreshTint(CanvasGroup::EffectOn(gameObject()).interactable);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

bool Selectable::IsActive() const {
    return enabled() && gameObject().activeInHierarchy();
}

void Selectable::RefreshTint(bool groupsAllow) {
    if (!targetGraphic_) return;
    // Cleared up front because both early returns below skip the final SetPressed.
    targetGraphic_->SetPressed(false);
    if (transition_ == Transition::None) return targetGraphic_->SetTint(colors_.normalColor);
    // Comes before the pressed check, so a group that forbids input mid-press shows disabledColor
    // even while pressed_ is true.
    if (!interactable_ || !groupsAllow) return targetGraphic_->SetTint(colors_.disabledColor);
    targetGraphic_->SetTint(pressed_ ? colors_.pressedColor : colors_.normalColor);
    targetGraphic_->SetPressed(pressed_);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    pressed_ = true;
    RefreshTint(true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    RefreshTint(CanvasGroup::EffectOn(gameObject()).interactable);
}

// With the press forgotten, a later pointer up returns early.
void Selectable::OnDisable() {
    pressed_ = false;
    if (targetGraphic_) targetGraphic_->SetPressed(false);
}

} // namespace engine::ui
