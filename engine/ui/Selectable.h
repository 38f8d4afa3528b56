#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiPartMark.h"

namespace engine::ui {

// The base of the controls a user operates. Not interactable (itself or through a canvas group above
// it), it ignores the pointer and tints its target graphic with the disabled colour.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        // Over this tint a pressed control's graphic is also shaded well apart (Graphic::SetPressed).
        Color pressedColor{1, 1, 1, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    [[nodiscard]] Graphic* targetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    [[nodiscard]] const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    // Interactable itself and allowed by every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    // Enabled on an object active in the hierarchy.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool isPressed() const { return pressed_; }

    // Re-tints the target graphic; `groupsAllow` is what the canvas groups above say.
    void RefreshTint(bool groupsAllow);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    UiPartMark mark_;
};

} // namespace engine::ui
