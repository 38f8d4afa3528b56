#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/GraphicPlacement.h"
#include "engine/ui/UiPartMark.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

using Color = render::Color;

// Something a canvas draws in its RectTransform: the base of Image and Text. A raycast target takes
// pointer hits (and so blocks what lies below it).
class Graphic : public Component {
public:
    [[nodiscard]] Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The tint a Selectable applies for its state (normal, pressed, disabled); multiplies the colour.
    [[nodiscard]] Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Held down by a pointer: drawn in a shade that stands kPressedContrast apart from its colour.
    [[nodiscard]] bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    [[nodiscard]] Color drawnColor(float alpha) const;

    static constexpr float kPressedContrast = 3;

    [[nodiscard]] RectTransform* rectTransform() const;

    virtual void Emit(render::DrawList& list, const GraphicPlacement& placement) const = 0;

private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    bool pressed_ = false;
    UiPartMark mark_;
};

} // namespace engine::ui
