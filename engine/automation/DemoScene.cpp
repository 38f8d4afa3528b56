/*
 * Assembles one panel of text, images, a slider, a toggle and a tap counter, and hands that
 * builder function to the scene registry under a fixed name.
 */
#include "engine/automation/DemoScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

#include <memory>
#include <string>

namespace engine::automation {
namespace {

void Build(Scene& scene) {
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    auto& panel = ui::MakePanel(canvas, "Panel", ui::Anchor::Stretch);
    ui::MakeText(panel, "Title", "今日訓練 Daily training", {224, 80, 1600, 120},
                 ui::UiTheme::kTitleTextSize);
    auto& counter = ui::MakeText(panel, "Counter", "已按 0 次", {224, 260, 1600, 100});

    auto& ring = ui::MakeImage(panel, "Ring", {224, 420, 400, 400}, ui::UiTheme::kAccent);
    ring.SetShape(ui::Image::Shape::Ellipse);
    ring.SetType(ui::Image::Type::Filled);
    ring.SetFillMethod(ui::Image::FillMethod::Radial360);
    ring.SetFillOrigin(ui::Image::Top);
    // A script line "expect-fill Ring 0.75" should match this value.
    ring.SetFillAmount(0.75f);
    ui::MakeImage(panel, "Square", {724, 420, 400, 400}, {0.85f, 0.2f, 0.2f, 1});
    ui::MakeSlider(panel, "Minutes", {1224, 552, 600, 96}, 1, 10, 5);
    ui::MakeToggle(panel, "Music", "音樂 Music", {1224, 700, 600, 100});

    // The count sits behind a shared pointer so that copies of the handler advance the same
    // number, and a new build starts again from 0. The text is captured by reference, so the
    // handler must not run after the counter object is gone.
    auto taps = std::make_shared<int>(0);
    ui::MakeButton(panel, "TapButton", "按我 Tap me", {724, 1000, 600, 180}).onClick.Bind([taps, &counter] {
        counter.SetText("已按 " + std::to_string(++*taps) + " 次");
    });
}

} // namespace

void DemoScene::Register() {
    SceneRegistry::Register(kName, Build);
}

} // namespace engine::automation
