#pragma once

#include <cstdint>

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectMask2D;
class Selectable;

// The components of one object that drawing, hit testing and layout care about (the first of each
// kind). Looked up once per object and kept until a component of one of these kinds is made or
// destroyed anywhere, so the tree walks need no casts.
struct UiParts {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    SpriteRenderer* sprite = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;

    [[nodiscard]] static UiParts Of(const GameObject& object);
    // Changes whenever a component of one of these kinds is made or destroyed.
    [[nodiscard]] static std::uint64_t version();
    // Called by UiPartMark.
    static void Touch();
};

} // namespace engine::ui
