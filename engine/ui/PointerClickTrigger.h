#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

#include "engine/core/ComponentT.h"

namespace engine::ui {

// Makes any object clickable: onPointerClick gets the click with its screen point. Disabled, it takes
// no clicks (they go to a handler further up, if any).
class PointerClickTrigger : public ComponentT<PointerClickTrigger>, public IPointerClickHandler {
public:
    DesignEvent<const PointerEventData&> onPointerClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine::ui
