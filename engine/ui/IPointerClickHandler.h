#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// A component that takes clicks (a press and release on it without a drag) of objects at or below it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace engine::ui
