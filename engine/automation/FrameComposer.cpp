/*
 * Refills one reused draw list on each call: it is cleared, filled with the UI, and the toast is
 * appended last so that it lies on top.
 */
#include "engine/automation/FrameComposer.h"

#include "engine/platform/NativeBridge.h"
#include "engine/ui/UiRenderer.h"

namespace engine::automation {

// The reference points at the member list, so the next call overwrites what it shows.
const render::DrawList& FrameComposer::Compose() {
    list_.Clear();
    ui::UiRenderer::BuildDrawList(list_);
    AddToast();
    return list_;
}

void FrameComposer::AddToast() {
    auto toast = platform::NativeBridge::currentToast();
    if (!toast) return;
    constexpr float kWidth = 1400, kHeight = 140;
    // Centred across the width, ending 120 units short of the screen height.
    render::RectF box{(render::kScreenWidth - kWidth) / 2, render::kScreenHeight - kHeight - 120, kWidth,
                      kHeight};
    list_.Add(render::DrawRect{box, {0.1f, 0.1f, 0.1f, 0.85f}, 40});
    list_.Add(render::DrawText{box, toast->text, 56, {1, 1, 1, 1}, render::TextAlign::MiddleCenter, true});
}

} // namespace engine::automation
