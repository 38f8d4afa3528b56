#pragma once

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

// The components of one object that drawing and hit testing care about, found in one pass.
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
};

} // namespace engine::ui
