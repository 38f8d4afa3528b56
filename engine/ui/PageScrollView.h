#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/NotCopied.h"

#include "engine/core/ComponentT.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace engine::ui {

class Pagination;

// Horizontal pages, each the size of this object's rectangle, side by side in the content. A swipe past
// swipeThreshold (a fraction of the page width) turns to the next or previous page, a shorter one returns;
// the content settles on unscaled time. Endless, turning past the last page comes to the first. The
// pagination's indicators follow the current page, and picking an indicator turns to its page.
class PageScrollView : public ComponentT<PageScrollView>, public IDragHandler {
public:
    DesignEvent<int> onPageChanged;

    [[nodiscard]] RectTransform* content() const { return content_; }
    void SetContent(RectTransform* content);
    [[nodiscard]] Pagination* pagination() const { return pagination_; }
    void SetPagination(Pagination* pagination);
    [[nodiscard]] bool endless() const { return endless_; }
    void SetEndless(bool value) { endless_ = value; }
    [[nodiscard]] float swipeThreshold() const { return swipeThreshold_; }
    void SetSwipeThreshold(float fraction) { swipeThreshold_ = fraction; }
    [[nodiscard]] float settleDuration() const { return settleDuration_; }
    void SetSettleDuration(float seconds) { settleDuration_ = seconds; }

    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int currentPage() const { return currentPage_; }

    // Moves `page` under the content as the last page.
    void AddPage(GameObject& page);
    // Re-reads and lays out the pages (after adding or destroying some).
    void UpdatePages();
    // At once; clamped into range, or wrapped when endless.
    void GoToPage(int index);
    void NextPage() { GoToPage(currentPage_ + 1); }
    void PreviousPage() { GoToPage(currentPage_ - 1); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void Update() override;

private:
    struct Settle {
        bool active = false;
        float from = 0, elapsed = 0;
    };
    [[nodiscard]] float pageWidth() const;
    [[nodiscard]] int Resolve(int index) const;
    void SetPage(int index);
    // `shift` is how far the content is pulled from the current page, in canvas units.
    void PlaceContent(float shift);

    Ref<RectTransform> content_;
    Ref<Pagination> pagination_;
    bool endless_ = false;
    float swipeThreshold_ = 0.15f;
    float settleDuration_ = 0.25f;
    int currentPage_ = 0;
    NotCopied<float> dragShift_;
    NotCopied<Settle> settle_;
};

} // namespace engine::ui
