#include "engine/ui/UiRenderer.h"

#include "engine/ui/UiFrame.h"

namespace engine::ui {

void UiRenderer::BuildDrawList(render::DrawList& list) {
    // Kept from frame to frame: it remembers what the last walk found.
    static UiFrame frame;
    frame.Build();
    frame.Draw(list);
}

} // namespace engine::ui
