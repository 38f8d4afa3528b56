#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/UiPartMark.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Fades and gates a subtree: alpha multiplies, interactable and blocksRaycasts combine with the groups
// above unless ignoreParentGroups is set. A disabled group has no effect.
class CanvasGroup : public ComponentT<CanvasGroup> {
public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    [[nodiscard]] bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    [[nodiscard]] bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined state of the groups on an object and its ancestors.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static Effect EffectOn(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    UiPartMark mark_;
};

} // namespace engine::ui
