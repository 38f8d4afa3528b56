#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Takes a drag that starts on it or below it, once the pointer has moved past the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

} // namespace engine::ui
