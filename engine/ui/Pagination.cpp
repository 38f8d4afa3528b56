/*
 * Ties toggles to pages by their position among the children, collecting the list afresh on each
 * call so added or removed indicators count at once. A toggle turned on with notification sends
 * the view to its page, and the view answers through ShowPage, which sets the toggle silently, so
 * the two do not call each other in circles.
 */
#include "engine/ui/Pagination.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> Pagination::indicators() const {
    std::vector<Toggle*> list;
    // Indicators destroyed this frame are already gone for the pager.
    for (const GameObject* child : gameObject().children())
        if (auto* toggle = child->GetComponent<Toggle>(); toggle && !child->isDestroyed())
            list.push_back(toggle);
    return list;
}

void Pagination::RecollectToggles() {
    for (Toggle* toggle : indicators())
        toggle->SetGroup(this);
    if (scrollView_) ShowPage(scrollView_->currentPage());
}

void Pagination::ShowPage(int index) {
    const auto list = indicators();
    // An index with no indicator is ignored, so there may be fewer toggles than pages.
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)]->SetIsOnWithoutNotify(true);
}

void Pagination::OnToggleTurnedOn(Toggle& toggle, bool notify) {
    if (!notify || !scrollView_) return;
    const auto list = indicators();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == &toggle) return scrollView_->GoToPage(static_cast<int>(i));
}

} // namespace engine::ui
