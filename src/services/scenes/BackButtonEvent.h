#pragma once

#include "engine/core/ComponentT.h"

namespace Common::ButtonEvents {

// The back behaviour of a screen: close its own scene, or go back to "Root".
class BackButtonEvent : public engine::ComponentT<BackButtonEvent> {
public:
    // Loads "Root" as the only scene, which restarts the start-up chain.
    void BackToRootScene(bool show);
    // Back to the app's music, then the scene holding this component is unloaded.
    void DismissCurrent();
};

} // namespace Common::ButtonEvents
