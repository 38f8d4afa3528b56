#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace MainApplication {

// Stretches a background to the canvas width plus a margin at its first frame, keeping its aspect.
class FitToScreen : public engine::ComponentT<FitToScreen> {
public:
    static constexpr float kMargin = 500;

    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;

    void Start() override;
};

} // namespace MainApplication
