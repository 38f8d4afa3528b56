/*
 * Lays out the frame of a full screen on a new canvas, from back to front: background, header,
 * then title and back button on top of the header. The returned struct merely points at objects
 * that belong to the scene, and the back button does nothing until the screen binds it.
 */
#include "kit/TitledScreen.h"

#include "kit/SceneText.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace Kit {

namespace {
constexpr float kTitleSize = 72;
}

TitledScreen TitledScreen::Build(engine::Scene& scene, const SceneText& text, std::string titleEntry) {
    TitledScreen screen;
    screen.canvas = &ui::MakeCanvas(scene, "Canvas");
    ui::MakePanel(*screen.canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    ui::MakePanel(*screen.canvas, "Header", ui::Box{0, 0, 2048, 180}, ui::UiTheme::kAccent);
    // The title spans 360 to 1688, leaving 360 free on both sides of the 2048 wide header; the
    // back button ends at 320, so the two do not overlap.
    auto& title = text.MakeText(*screen.canvas, "Text_Title", std::move(titleEntry), {360, 20, 1328, 140},
                                kTitleSize, ui::TextAnchor::MiddleCenter);
    title.SetColor(ui::UiTheme::kOnAccent);
    title.SetBold(true);
    screen.backButton = &text.MakeButton(*screen.canvas, "Button_Back", "KEY_BACK", {40, 25, 280, 130});
    return screen;
}

} // namespace Kit
