#pragma once

#include "engine/core/ComponentT.h"

namespace engine {
class RectTransform;
}

namespace MainApplication {

// Stretches a background to the canvas width plus a margin at its first frame, keeping its aspect.
class FitToScreen : public engine::ComponentT<FitToScreen> {
public:
    static constexpr float kMargin = 500;

    engine::RectTransform* canvasRectTransform = nullptr;
    engine::RectTransform* rectTransform = nullptr;

    void Start() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};

} // namespace MainApplication
