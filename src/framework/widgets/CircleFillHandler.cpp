#include "framework/widgets/CircleFillHandler.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KORVANTIS_UIPackage {

namespace {
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kFullValue = 100.0f;
} // namespace

void CircleFillHandler::Update() {
    FillCircleValue(fillValue);
}

void CircleFillHandler::FillCircleValue(float value) {
    // With a full share of 1 a value of 25 fills 0.25, turning fillHandler by -90 degrees and
    // handlerEdgeImage by +90.
    const float fill = value / kFullValue * FullShare();
    if (circleFillImage) circleFillImage->SetFillAmount(fill);
    if (fillHandler) fillHandler->SetLocalEulerAngles({0, 0, -fill * kDegreesPerTurn});
    if (handlerEdgeImage) handlerEdgeImage->SetLocalEulerAngles({0, 0, fill * kDegreesPerTurn});
}

} // namespace KORVANTIS_UIPackage
