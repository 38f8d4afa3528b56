/*
 * Clamps a group's alpha and combines the groups from an object up to its root into one effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* group = UiParts::Of(*o).group;
        // Skipped before ignoreParentGroups_ is read, so a disabled group cannot cut off the ones
        // above it.
        if (!group || !group->enabled()) continue;
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable_;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
        if (group->ignoreParentGroups_) break;
    }
    return effect;
}

} // namespace engine::ui
