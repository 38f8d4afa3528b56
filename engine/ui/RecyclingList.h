#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace engine::ui {

// A vertical list of `count` items of one pitch in a scroll view. Rows are copies of a template, made
// only for the items in view and a screenful either side; a row scrolled away is given to an item coming
// into view. So a list of thousands costs what a few screens do. The content's height is the whole list's.
class RecyclingList : public ComponentT<RecyclingList> {
public:
    // Shows item `index` on `row`: called whenever a row takes an item (again).
    std::function<void(GameObject& row, std::size_t index)> onBindRow;

    [[nodiscard]] ScrollRect* scrollRect() const { return scroll_; }
    void SetScrollRect(ScrollRect* scroll) { scroll_ = scroll; }
    // Inactive, outside the content; its own anchored x and y place the first row.
    void SetTemplate(GameObject* rowTemplate) { template_ = rowTemplate; }
    // One row's height plus the gap to the next.
    void SetPitch(float pitch) { pitch_ = pitch; }
    [[nodiscard]] float pitch() const { return pitch_; }

    // Forgets every row's item, sizes the content and binds the rows in view anew.
    void SetCount(std::size_t count);
    [[nodiscard]] std::size_t count() const { return count_; }
    // Scrolls so the item is in view (at the top where the list allows) and has its row.
    void ScrollTo(std::size_t index);
    // The row showing the item, or nullptr while it is out of view.
    [[nodiscard]] GameObject* RowOf(std::size_t index) const;
    [[nodiscard]] std::size_t rowCount() const { return slots_.size(); }

    void LateUpdate() override;

private:
    struct Slot {
        Ref<GameObject> row;
        std::optional<std::size_t> index;
    };
    struct Window {
        std::size_t first = 0, last = 0; // items [first, last)
        bool operator==(const Window&) const = default;
    };

    [[nodiscard]] RectTransform* content() const;
    [[nodiscard]] float offset() const;
    [[nodiscard]] float viewHeight() const;
    // The offset that shows the list's end at the bottom of the view.
    [[nodiscard]] float furthestOffset() const;
    [[nodiscard]] Window WindowInView() const;
    void Refresh();
    void Bind(Slot& slot, std::size_t index);
    Slot& FreeSlot();

    Ref<ScrollRect> scroll_;
    Ref<GameObject> template_;
    float pitch_ = 100;
    std::size_t count_ = 0;
    std::vector<Slot> slots_;
    std::optional<Window> shown_;
};

} // namespace engine::ui
