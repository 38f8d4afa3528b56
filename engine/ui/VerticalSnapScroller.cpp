/*
 * Keeps a column of equal-height items scrolled by one number, offset_, and derives the layout and
 * the focused index from it. Drags, jumps and the settling animation all move the list through
 * SetOffset, which shifts the content and then reports a changed focus. A release or a tap only
 * records a start and a target in settle_; Update carries the list there frame by frame. A new
 * drag, a jump or a re-read of the children cancels a settling under way.
 */
#include "engine/ui/VerticalSnapScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TapFeedback.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void VerticalSnapScroller::SetContent(RectTransform* content) {
    content_ = content;
    UpdateChildren();
}

void VerticalSnapScroller::SetItemHeight(float height) {
    itemHeight_ = height;
    LayOut();
}

int VerticalSnapScroller::itemCount() const {
    if (!content_) return 0;
    int count = 0;
    // The same filter as in LayOut, so that the count and the positions agree on which child is
    // item i.
    for (const GameObject* child : content_->gameObject().children())
        if (child->activeSelf() && child->GetComponent<RectTransform>()) ++count;
    return count;
}

// The result is above zero, so callers divide by it unchecked: items without a height are passed
// over, and 100 stands in when none has one.
float VerticalSnapScroller::ResolvedItemHeight() const {
    if (itemHeight_ > 0) return itemHeight_;
    if (content_)
        for (const GameObject* child : content_->gameObject().children())
            if (const auto* rect = child->GetComponent<RectTransform>(); rect && child->activeSelf()) {
                const float h = rect->sizeDelta().y;
                if (h > 0) return h;
            }
    return 100;
}

int VerticalSnapScroller::focusedIndex() const {
    const int count = itemCount();
    if (count == 0) return -1;
    // With items 100 high, offset 149 gives 1 and 150 gives 2. A drag may pull past either end,
    // hence the clamp.
    const int nearest = static_cast<int>(std::lround(offset_ / ResolvedItemHeight()));
    return std::clamp(nearest, 0, count - 1);
}

void VerticalSnapScroller::LayOut() {
    if (!content_) return;
    const float h = ResolvedItemHeight();
    int index = 0;
    for (GameObject* child : content_->gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || !child->activeSelf()) continue;
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({0, h});
        // Measured from the content's top edge to the item's middle: with h = 100, item 2 sits at
        // -250. At offset 200 the content's top is at 50 + 200 = 250, which puts that item on the
        // centre line.
        rect->SetAnchoredPosition({0, -(static_cast<float>(index) + 0.5f) * h});
        ++index;
    }
    // The content hangs from the centre line, its top half an item above it.
    content_->SetAnchors({0, 0.5f}, {1, 0.5f});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, static_cast<float>(index) * h});
    content_->SetAnchoredPosition({0, h / 2 + offset_});
}

void VerticalSnapScroller::SetOffset(float offset) {
    offset_ = offset;
    if (content_) content_->SetAnchoredPosition({0, ResolvedItemHeight() / 2 + offset_});
    ReportFocus();
}

void VerticalSnapScroller::ReportFocus() {
    const int focus = focusedIndex();
    if (focus == reportedFocus_) return;
    // Stored before the call, so a listener that moves the list again is compared with the new
    // index. An empty list is remembered as -1 but not announced.
    reportedFocus_ = focus;
    if (focus >= 0) onFocusedItemChanged.Invoke(focus);
}

void VerticalSnapScroller::UpdateChildren() {
    settle_->active = false;
    const int count = itemCount();
    const float h = ResolvedItemHeight();
    // Items may have gone: at offset 400 with two items of 100 left, the list moves back to 100.
    offset_ = std::clamp(offset_, 0.0f, std::max(0, count - 1) * h);
    LayOut();
    // Forces a report even for an unchanged index, since another item may now be there.
    reportedFocus_ = -1;
    ReportFocus();
}

void VerticalSnapScroller::GoToItem(int index) {
    const int count = itemCount();
    if (count == 0) return;
    // Otherwise the next Update would pull the list back towards the old target.
    settle_->active = false;
    SetOffset(static_cast<float>(std::clamp(index, 0, count - 1)) * ResolvedItemHeight());
}

void VerticalSnapScroller::OnBeginDrag(const PointerEventData&) {
    settle_->active = false;
    *dragStartOffset_ = offset_;
}

void VerticalSnapScroller::OnDrag(const PointerEventData& event) {
    const auto* own = gameObject().GetComponent<RectTransform>();
    const float scale = own ? std::abs(own->localToWorldMatrix().LossyScale().y) : 1.0f;
    const float h = ResolvedItemHeight();
    const float limit = std::max(0, itemCount() - 1) * h;
    // Dragging up (screen y falling) brings later items to the centre.
    const float moved = -(event.position.y - event.pressPosition.y) / (scale > 0 ? scale : 1.0f);
    // Counted from the press and the offset at the drag's start, not added up per event. At scale
    // 2, a finger 200 pixels up moves the list by 100. Half an item of overshoot is allowed at
    // each end.
    SetOffset(std::clamp(*dragStartOffset_ + moved, -h / 2, limit + h / 2));
}

void VerticalSnapScroller::OnEndDrag(const PointerEventData&) {
    const int focus = focusedIndex();
    if (focus >= 0) SettleOn(focus);
}

void VerticalSnapScroller::OnPointerClick(const PointerEventData& event) {
    const auto* own = gameObject().GetComponent<RectTransform>();
    const int focus = focusedIndex();
    Vector2 local;
    if (!own || focus < 0 ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, event.position, nullptr, local))
        return;
    // Items above the centre come before the focused one.
    const float fromCentre = local.y - own->rect().center().y;
    // Local y grows upwards while indices grow downwards: a tap 120 above the centre with items of
    // 100 rounds to 1 and gives -1 step.
    const int steps = -static_cast<int>(std::lround(fromCentre / ResolvedItemHeight()));
    const int target = std::clamp(focus + steps, 0, itemCount() - 1);
    if (target == focus) return;
    SettleOn(target);
    TapFeedback::controlChanged.Raise(gameObject());
}

void VerticalSnapScroller::SettleOn(int index) {
    *settle_ = Settle{true, offset_, static_cast<float>(index) * ResolvedItemHeight(), 0};
    // Without a duration the move is completed at once, not on the next frame.
    if (snapDuration_ <= 0) Update();
}

void VerticalSnapScroller::Update() {
    Settle& s = *settle_;
    if (!s.active) return;
    s.elapsed += static_cast<float>(Time::unscaledDeltaTime());
    const float t = snapDuration_ > 0 ? std::min(1.0f, s.elapsed / snapDuration_) : 1.0f;
    // Cleared before SetOffset, so listeners see the settling as over, and one that starts another
    // is not undone here.
    if (t >= 1) s.active = false;
    SetOffset(s.from + (s.to - s.from) * t);
}

} // namespace engine::ui
