#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine::ui {

namespace {
template <typename T> bool Take(Component* component, T*& slot) {
    if (slot) return false;
    slot = dynamic_cast<T*>(component);
    return slot != nullptr;
}
} // namespace

UiParts UiParts::Of(const GameObject& object) {
    UiParts parts;
    for (Component* c : object.components()) {
        if (!parts.transform && (parts.transform = dynamic_cast<Transform*>(c))) {
            parts.rect = dynamic_cast<RectTransform*>(c);
            continue;
        }
        if (Take(c, parts.graphic) || Take(c, parts.selectable) || Take(c, parts.canvas) ||
            Take(c, parts.group) || Take(c, parts.mask) || Take(c, parts.sprite) || Take(c, parts.layout) ||
            Take(c, parts.fitter))
            continue;
    }
    return parts;
}

} // namespace engine::ui
