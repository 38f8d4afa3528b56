#pragma once

#include "engine/render/DrawList.h"

namespace engine::automation {

// Builds what one frame shows: the loaded scenes' UI, then the native toast on top.
class FrameComposer {
public:
    const render::DrawList& Compose();

private:
    void AddToast();

    render::DrawList list_;
};

} // namespace engine::automation
