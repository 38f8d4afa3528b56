#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine::render {

// Logical screen: the 2048x1536 landscape canvas. Coordinates are logical pixels, origin top-left,
// y growing downwards. Rotations turn about the rect's centre, positive degrees counter-clockwise on
// screen (as a transform's z rotation). The window letterboxes this screen; screenshots render it at any
// size.
inline constexpr float kScreenWidth = 2048.0f;
inline constexpr float kScreenHeight = 1536.0f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool Contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    friend bool operator==(const RectF&, const RectF&) = default;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A filled (outline == 0) or outlined rectangle, optionally rounded; an ellipse when `ellipse` is set.
struct DrawRect {
    RectF rect;
    Color color;
    float cornerRadius = 0;
    float outline = 0;
    bool ellipse = false;
    float rotationDegrees = 0;
    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

// Radial fill of a rectangle's inscribed circle, as an image with a radial fill amount draws.
// origin: 0 = top, 1 = right, 2 = bottom, 3 = left.
struct DrawRadial {
    RectF rect;
    Color color;
    float fillAmount = 1;
    int origin = 0;
    bool clockwise = true;
    friend bool operator==(const DrawRadial&, const DrawRadial&) = default;
};

// A text fitted into its rect (see TextFitter): it may shrink to minFontSize (0: it keeps fontSize), then
// wrap when `wrap` is set, then end with an ellipsis; nothing is drawn outside the rect.
struct DrawText {
    RectF rect;
    std::string text; // UTF-8
    float fontSize = 48;
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    float minFontSize = 0;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

// A named sprite from the sprite book, tinted; the renderer resolves the name.
struct DrawSprite {
    RectF rect;
    std::string sprite;
    Color tint;
    float rotationDegrees = 0;
    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

struct PushClip {
    RectF rect;
    friend bool operator==(const PushClip&, const PushClip&) = default;
};
struct PopClip {
    friend bool operator==(const PopClip&, const PopClip&) = default;
};

using DrawCommand = std::variant<DrawRect, DrawRadial, DrawText, DrawSprite, PushClip, PopClip>;

// What one frame draws, back to front.
class DrawList {
public:
    void Add(DrawCommand command);
    void Clear() { commands_.clear(); }
    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
    [[nodiscard]] std::size_t size() const { return commands_.size(); }
    // Equal lists draw equal frames.
    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    std::vector<DrawCommand> commands_;
};

} // namespace engine::render
