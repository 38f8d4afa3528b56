#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine::ui {

// A UTF-8 text drawn in its rectangle.
class Text : public ComponentT<Text, Graphic> {
public:
    Text() { SetColor({0.1f, 0.1f, 0.1f, 1}); }

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    [[nodiscard]] bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Wrap lines at the rectangle's width; else a line runs past it.
    [[nodiscard]] bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    void Emit(render::DrawList& list, const GraphicPlacement& placement) const override;

private:
    std::string text_;
    float fontSize_ = 48;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool wrap_ = true;
};

} // namespace engine::ui
