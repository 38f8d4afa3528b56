#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class ScrollRect;
}

namespace MainApplication {

// A long vertical page that can scroll itself from where it opens down to the bottom, once.
class AutoScrollPageHandler : public engine::ComponentT<AutoScrollPageHandler> {
public:
    bool autoPlay = true;
    float speed = 0.05f; // share of the scroll range per second
    engine::Ref<engine::ui::ScrollRect> scrollRect;

    void Start() override;

    // Moves down one fixed step at a time; a drag by the player does not stop it.
    engine::Routine IEAutoScroll();

private:
    engine::Routine ScrollAfterFirstFrame();
};

} // namespace MainApplication
