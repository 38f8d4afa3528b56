#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
} // namespace engine

namespace KORVANTIS_UIPackage {

// A full-ring gauge: fillValue 0 to 100 of a turn, redrawn every frame, with a handle that follows the
// fill's end.
class CircleFillHandler : public engine::ComponentT<CircleFillHandler> {
public:
    float fillValue = 0;
    engine::Ref<engine::ui::Image> circleFillImage;
    engine::Ref<engine::RectTransform> handlerEdgeImage;
    engine::Ref<engine::RectTransform> fillHandler;

    void Update() override;

    void FillCircleValue(float value);

protected:
    // The part of a turn that a value of 100 fills.
    [[nodiscard]] virtual float FullShare() const { return 1.0f; }
};

} // namespace KORVANTIS_UIPackage
