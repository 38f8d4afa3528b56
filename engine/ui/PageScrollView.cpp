/*
 * Keeps the scroll position as a whole page number plus a temporary shift, and PlaceContent turns
 * the two into the content's x. A drag writes the shift; letting go may change the page and hands
 * the remaining distance to a settle record, which Update shrinks to zero. Page changes by drag or
 * call go through SetPage, which informs the pagination and then the listeners. Page sizes and
 * positions are written in UpdatePages alone, so a new rectangle width needs another call to it.
 */
#include "engine/ui/PageScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/time/Time.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void PageScrollView::SetContent(RectTransform* content) {
    content_ = content;
    UpdatePages();
}

void PageScrollView::SetPagination(Pagination* pagination) {
    pagination_ = pagination;
    if (pagination_) pagination_->ShowPage(currentPage_);
}

float PageScrollView::pageWidth() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    return own ? own->rect().width : 0;
}

int PageScrollView::pageCount() const {
    if (!content_) return 0;
    int count = 0;
    for (const GameObject* child : content_->gameObject().children())
        if (child->GetComponent<RectTransform>() && !child->isDestroyed()) ++count;
    return count;
}

void PageScrollView::AddPage(GameObject& page) {
    if (!content_) return;
    page.SetParent(&content_->gameObject());
    UpdatePages();
}

void PageScrollView::UpdatePages() {
    if (!content_) return;
    const float width = pageWidth();
    int index = 0;
    for (GameObject* child : content_->gameObject().children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect || child->isDestroyed()) continue;
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({width, 0});
        rect->SetAnchoredPosition({static_cast<float>(index) * width, 0});
        ++index;
    }
    content_->SetAnchors({0, 0}, {0, 1});
    content_->SetPivot({0, 0.5f});
    content_->SetSizeDelta({static_cast<float>(index) * width, 0});
    // If pages went away the current one moves back into range: page 4 with three pages left
    // becomes 2. onPageChanged is not raised for this.
    currentPage_ = index == 0 ? 0 : std::clamp(currentPage_, 0, index - 1);
    settle_->active = false;
    PlaceContent(0);
    if (pagination_) pagination_->ShowPage(currentPage_);
}

int PageScrollView::Resolve(int index) const {
    const int count = pageCount();
    if (count == 0) return 0;
    // The second remainder is for negative indexes, since % keeps the sign: with 4 pages, -1 gives
    // -1, then 3.
    if (endless_) return ((index % count) + count) % count;
    return std::clamp(index, 0, count - 1);
}

void PageScrollView::PlaceContent(float shift) {
    if (content_) content_->SetAnchoredPosition({-static_cast<float>(currentPage_) * pageWidth() + shift, 0});
}

void PageScrollView::SetPage(int index) {
    const int page = Resolve(index);
    const bool changed = page != currentPage_;
    currentPage_ = page;
    if (pagination_) pagination_->ShowPage(page);
    if (changed) onPageChanged.Invoke(page);
}

void PageScrollView::GoToPage(int index) {
    settle_->active = false;
    SetPage(index);
    PlaceContent(0);
}

void PageScrollView::OnBeginDrag(const PointerEventData&) {
    settle_->active = false;
    *dragShift_ = 0;
}

void PageScrollView::OnDrag(const PointerEventData& event) {
    const auto* own = gameObject().GetComponent<RectTransform>();
    // Pointer positions are screen points but the content moves in its own units, so at scale 2 a
    // 100 point drag shifts it by 50. A zero scale is replaced by 1 to avoid dividing by it.
    const float scale = own ? std::abs(own->localToWorldMatrix().LossyScale().x) : 1.0f;
    *dragShift_ = (event.position.x - event.pressPosition.x) / (scale > 0 ? scale : 1.0f);
    PlaceContent(*dragShift_);
}

void PageScrollView::OnEndDrag(const PointerEventData&) {
    const float width = pageWidth();
    const float shift = *dragShift_;
    // The old page is needed to restate the shift relative to the new one. With width 300, a pull
    // of -100 from page 1 to 2 leaves 200: -600 + 200 is the same x as -300 - 100, so nothing
    // jumps.
    const int before = currentPage_;
    if (width > 0 && std::abs(shift) >= swipeThreshold_ * width) SetPage(currentPage_ + (shift < 0 ? 1 : -1));
    // Keep the content where it was let go and slide it home from there.
    const float from = shift + static_cast<float>(currentPage_ - before) * width;
    *settle_ = Settle{true, from, 0};
    // Without a duration the content goes home now instead of on the next frame.
    if (settleDuration_ <= 0) Update();
}

void PageScrollView::Update() {
    Settle& s = *settle_;
    if (!s.active) return;
    s.elapsed += static_cast<float>(Time::unscaledDeltaTime());
    const float t = settleDuration_ > 0 ? std::min(1.0f, s.elapsed / settleDuration_) : 1.0f;
    if (t >= 1) s.active = false;
    PlaceContent(s.from * (1 - t));
}

} // namespace engine::ui
