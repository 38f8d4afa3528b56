#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Told when the pointer that pressed it is released, wherever that is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

} // namespace engine::ui
