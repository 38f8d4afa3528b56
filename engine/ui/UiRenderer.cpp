#include "engine/ui/UiRenderer.h"

#include "engine/ui/UiFrame.h"

namespace engine::ui {

void UiRenderer::BuildDrawList(render::DrawList& list) {
    UiFrame frame;
    frame.Build();
    frame.Draw(list);
}

} // namespace engine::ui
