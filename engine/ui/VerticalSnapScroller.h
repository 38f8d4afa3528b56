#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/NotCopied.h"

#include "engine/core/ComponentT.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// A vertical picker: the content's children are items of equal height in a column, and the item at the
// centre of this object's rectangle is the focused one. Dragging scrolls; on release the list settles on
// the nearest item (on unscaled time). A tap on an item above or below the centre brings that item to the
// centre the same way, for hands that find dragging hard. onFocusedItemChanged reports every change of
// the focused index.
class VerticalSnapScroller : public ComponentT<VerticalSnapScroller>,
                             public IDragHandler,
                             public IPointerClickHandler {
public:
    DesignEvent<int> onFocusedItemChanged;

    [[nodiscard]] RectTransform* content() const { return content_; }
    void SetContent(RectTransform* content);
    // 0 takes the first item's height.
    [[nodiscard]] float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float height);
    [[nodiscard]] float snapDuration() const { return snapDuration_; }
    void SetSnapDuration(float seconds) { snapDuration_ = seconds; }

    [[nodiscard]] int itemCount() const;
    // -1 without items.
    [[nodiscard]] int focusedIndex() const;
    [[nodiscard]] bool isSettling() const { return settle_->active; }

    // Re-reads the items (after adding or removing some), lays them out and reports the focus afresh.
    void UpdateChildren();
    // Focuses an item at once (clamped into range).
    void GoToItem(int index);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void Update() override;

private:
    struct Settle {
        bool active = false;
        float from = 0, to = 0, elapsed = 0;
    };
    [[nodiscard]] float ResolvedItemHeight() const;
    void LayOut();
    void SetOffset(float offset);
    void ReportFocus();
    void SettleOn(int index);

    Ref<RectTransform> content_;
    float itemHeight_ = 0;
    float snapDuration_ = 0.2f;
    // How far the list has scrolled: item i is centred at offset i * itemHeight.
    float offset_ = 0;
    int reportedFocus_ = -1;
    NotCopied<float> dragStartOffset_;
    NotCopied<Settle> settle_;
};

} // namespace engine::ui
