/*
 * Keeps a small pool of row objects and hands them to whichever items are near the view. The
 * scroll offset and view height give a window of item indices; Refresh() frees the rows outside
 * it, binds rows to the items that lack one and hides the rest. LateUpdate() repeats this when the
 * window changes, while SetCount() and ScrollTo() do it at once. Scroll view, template and pitch
 * should be set before SetCount(), which uses them.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

RectTransform* RecyclingList::content() const {
    return scroll_ ? scroll_->content() : nullptr;
}

float RecyclingList::offset() const {
    const auto* rect = content();
    // The content's anchored y grows as the list scrolls down; a negative value counts as the top.
    return rect ? std::max(0.0f, rect->anchoredPosition().y) : 0.0f;
}

float RecyclingList::viewHeight() const {
    const auto* view = scroll_ ? scroll_->viewport() : nullptr;
    return view ? view->rect().height : 0.0f;
}

float RecyclingList::furthestOffset() const {
    return std::max(0.0f, static_cast<float>(count_) * pitch_ - viewHeight());
}

// With pitch 100, a view of 500 and offset 1000, the range runs from 500 to 2000, which gives
// items 5 to 19.
RecyclingList::Window RecyclingList::WindowInView() const {
    if (count_ == 0 || pitch_ <= 0) return {};
    const float height = viewHeight();
    // A screenful either side, so a drag shows rows that are ready.
    const float top = offset() - height;
    const float bottom = offset() + 2 * height;
    // Clamped before the cast, because converting a negative float to an unsigned type is
    // undefined.
    const auto first = static_cast<std::size_t>(std::max(0.0f, std::floor(top / pitch_)));
    const auto last = static_cast<std::size_t>(std::max(0.0f, std::ceil(bottom / pitch_)));
    return {std::min(first, count_), std::min(std::max(last, first + 1), count_)};
}

void RecyclingList::SetCount(std::size_t count) {
    // Set first, since furthestOffset() below depends on it.
    count_ = count;
    for (auto& slot : slots_)
        slot.index.reset();
    if (auto* rect = content()) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(count) * pitch_);
        const auto position = rect->anchoredPosition();
        // A list that got shorter could otherwise stay scrolled past its end.
        if (position.y > furthestOffset()) rect->SetAnchoredPosition({position.x, furthestOffset()});
    }
    shown_.reset();
    Refresh();
}

void RecyclingList::ScrollTo(std::size_t index) {
    auto* rect = content();
    if (!rect || index >= count_) return;
    const float rowTop = static_cast<float>(index) * pitch_;
    const float current = offset();
    // Only when the item is not fully in view already.
    if (rowTop < current || rowTop + pitch_ > current + viewHeight())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, std::min(rowTop, furthestOffset())});
    // Done here and not left to LateUpdate(), so RowOf() can find the item as soon as this
    // returns.
    Refresh();
}

GameObject* RecyclingList::RowOf(std::size_t index) const {
    for (const auto& slot : slots_)
        if (slot.index == index && slot.row) return slot.row.get();
    return nullptr;
}

void RecyclingList::LateUpdate() {
    if (shown_ != WindowInView()) Refresh();
}

void RecyclingList::Refresh() {
    const Window window = WindowInView();
    // Recorded before the early return, so a missing template is logged once per window change and
    // not every frame.
    shown_ = window;
    if (!template_ || !content()) {
        if (window.last > window.first) Log::Error("RecyclingList has no row template or no content");
        return;
    }
    std::erase_if(slots_, [](const Slot& slot) { return !slot.row; });
    // Rows are freed before any are bound, so those leaving the window serve the items entering
    // it. Rows still inside keep their item and are not bound again.
    for (auto& slot : slots_)
        if (slot.index && (*slot.index < window.first || *slot.index >= window.last)) slot.index.reset();
    for (std::size_t index = window.first; index < window.last; ++index)
        if (!RowOf(index)) Bind(FreeSlot(), index);
    for (auto& slot : slots_)
        if (!slot.index && slot.row) slot.row->SetActive(false);
}

RecyclingList::Slot& RecyclingList::FreeSlot() {
    for (auto& slot : slots_)
        if (!slot.index && slot.row) return slot;
    // Reached only when no row is free. The returned reference holds until slots_ next grows, so
    // it has to be used straight away.
    auto& row = Instantiate(*template_, &content()->gameObject());
    return slots_.emplace_back(Slot{&row, std::nullopt});
}

void RecyclingList::Bind(Slot& slot, std::size_t index) {
    slot.index = index;
    if (auto* rect = slot.row->GetComponent<RectTransform>(); rect && template_)
        if (const auto* shape = template_->GetComponent<RectTransform>()) {
            const auto first = shape->anchoredPosition();
            // Measured from the template, as a reused row has already been moved. With the
            // template at y -10 and pitch 100, item 3 goes to -310.
            rect->SetAnchoredPosition({first.x, first.y - static_cast<float>(index) * pitch_});
        }
    slot.row->SetActive(true);
    if (onBindRow) onBindRow(*slot.row, index);
}

} // namespace engine::ui
