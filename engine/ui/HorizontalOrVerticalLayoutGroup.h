#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row or a column, `spacing` apart. childControlWidth/Height make the group set the
// children's size on that axis: across the line they fill it, along it they share it equally.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    [[nodiscard]] bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value);
    [[nodiscard]] bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value);

    void ArrangeIn(const Rect& own) override;
    [[nodiscard]] Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
};

} // namespace engine::ui
