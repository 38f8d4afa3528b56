#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiTheme.h"

#include <algorithm>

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
    // A text too large for its rectangle wraps (when wrap is set), then shrinks down to this size (never
    // above fontSize), then ends with an ellipsis.
    [[nodiscard]] float minFontSize() const { return std::min(minFontSize_, fontSize_); }
    void SetMinFontSize(float size) { minFontSize_ = size; }
    [[nodiscard]] bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // The colour is what the text shows (a game's colour stimulus), not a style, so readability checks
    // leave its contrast alone.
    [[nodiscard]] bool colorIsContent() const { return colorIsContent_; }
    void SetColorIsContent(bool value) { colorIsContent_ = value; }

    void Emit(render::DrawList& list, const GraphicPlacement& placement) const override;

private:
    std::string text_;
    float fontSize_ = 48;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    float minFontSize_ = UiTheme::kMinTextSize;
    bool wrap_ = true;
    bool colorIsContent_ = false;
};

} // namespace engine::ui
