/*
 * Separates the logical state from the visible slide: SetState stores the target and Update moves
 * progress_ toward it, a full slide taking duration_ seconds. Place converts progress into the
 * anchored position and follows each change of progress or of an end position.
 */
#include "engine/ui/SlideMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

void SlideMenu::SetState(int state) {
    state = state == kOpen ? kOpen : kClosed;
    if (state == state_) return;
    state_ = state;
    if (overlay_) overlay_->SetActive(state_ == kOpen);
    // With no duration the menu is already at its end place when listeners run.
    if (duration_ <= 0) progress_ = static_cast<float>(state_);
    Place();
    onStateChanged.Invoke(state_);
}

void SlideMenu::SetStateImmediately(int state) {
    SetState(state);
    // SetState returns early for an unchanged state, so this line is what ends a slide already
    // under way.
    progress_ = static_cast<float>(state_);
    Place();
}

void SlideMenu::SetClosedPosition(Vector2 position) {
    closedPosition_ = position;
    Place();
}

void SlideMenu::SetOpenPosition(Vector2 position) {
    openPosition_ = position;
    Place();
}

void SlideMenu::SetOverlay(GameObject* overlay) {
    overlay_ = overlay;
    if (overlay_) overlay_->SetActive(state_ == kOpen);
}

void SlideMenu::Place() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Ease out and in so the menu starts and stops gently.
    const float t = progress_ * progress_ * (3 - 2 * progress_);
    // The eased t lags at first: progress 0.25 gives 0.0625 * 2.5, about 0.16 of the way.
    rect->SetAnchoredPosition(Vector2::Lerp(closedPosition_, openPosition_, t));
}

void SlideMenu::Awake() {
    Place();
}

void SlideMenu::Update() {
    if (!isMoving()) return;
    const float step = duration_ > 0 ? static_cast<float>(Time::unscaledDeltaTime()) / duration_ : 1.0f;
    const float target = static_cast<float>(state_);
    // Stopping exactly on the target matters, because isMoving compares the floats for equality.
    progress_ = progress_ < target ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
    Place();
}

} // namespace engine::ui
