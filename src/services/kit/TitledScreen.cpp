#include "services/kit/TitledScreen.h"

#include "services/kit/SceneText.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

namespace Kit {

namespace {
constexpr float kTitleSize = 72;
}

TitledScreen TitledScreen::Build(engine::Scene& scene, const SceneText& text, std::string titleEntry,
                                 Exit exit, int sortingOrder) {
    const bool back = exit == Exit::BackAtLeft;
    TitledScreen screen;
    screen.canvas = &ui::MakeCanvas(scene, "Canvas", sortingOrder);
    ui::MakePanel(*screen.canvas, "Background", ui::Anchor::Stretch, ui::UiTheme::kPanel);
    ui::MakePanel(*screen.canvas, "Header", ui::Box{0, 0, 2048, 180}, ui::UiTheme::kAccent);
    auto& title = text.MakeText(*screen.canvas, "Text_Title", std::move(titleEntry),
                                back ? ui::Box{360, 20, 1328, 140} : ui::Box{60, 20, 1400, 140}, kTitleSize,
                                back ? ui::TextAnchor::MiddleCenter : ui::TextAnchor::MiddleLeft);
    title.SetColor(ui::UiTheme::kOnAccent);
    title.SetBold(back);
    screen.backButton =
        back ? &text.MakeButton(*screen.canvas, "Button_Back", "KEY_BACK", {40, 25, 280, 130})
             : &text.MakeButton(*screen.canvas, "Button_Close", "KEY_CLOSE", {1668, 25, 340, 130});
    return screen;
}

} // namespace Kit
