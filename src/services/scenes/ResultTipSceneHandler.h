#pragma once

#include "engine/core/ComponentT.h"

// Closes a result dialog: its scene is unloaded, with no action and no change of music.
class ResultTipSceneHandler : public engine::ComponentT<ResultTipSceneHandler> {
public:
    void DismissScene();
};
