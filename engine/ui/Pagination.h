#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

class PageScrollView;

// The page indicators of a PageScrollView: the toggles among this object's children, in order, one per
// page, kept in this group.
class Pagination : public ComponentT<Pagination, ToggleGroup> {
public:
    [[nodiscard]] PageScrollView* scrollView() const { return scrollView_; }
    void SetScrollView(PageScrollView* view) { scrollView_ = view; }

    // Takes the child toggles (after indicators were added or destroyed) and shows the current page.
    void RecollectToggles();
    [[nodiscard]] std::vector<Toggle*> indicators() const;
    // Turns indicator `index` on without events.
    void ShowPage(int index);

protected:
    void OnToggleTurnedOn(Toggle& toggle, bool notify) override;

private:
    Ref<PageScrollView> scrollView_;
};

} // namespace engine::ui
