/*
 * Copies the layout group's preferred size onto the rectangle of the same object, each axis by its
 * own mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const auto* group = gameObject().GetComponent<LayoutGroup>();
    if (!rect || !group || !group->enabled()) return;
    // Measured once before either axis is written, so resizing the width cannot alter the height
    // used below.
    const Vector2 preferred = group->PreferredSize();
    if (horizontal_ == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (vertical_ == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

} // namespace engine::ui
