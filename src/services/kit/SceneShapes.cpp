#include "services/kit/SceneShapes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui = engine::ui;

namespace Kit {

ui::Image& SceneShapes::Shape(ui::UiParent parent, std::string name, ui::Box box, ui::Color color,
                              float cornerRadius) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetCornerRadius(cornerRadius);
    // Left as a raycast target, a decorative shape would catch the taps meant for what lies behind
    // it.
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& SceneShapes::Disc(ui::UiParent parent, std::string name, ui::Box box, ui::Color color) {
    auto& image = ui::MakeImage(parent, std::move(name), box, color);
    image.SetShape(ui::Image::Shape::Ellipse);
    image.SetRaycastTarget(false);
    return image;
}

ui::Image& SceneShapes::RadialDisc(ui::UiParent parent, std::string name, ui::Box box, ui::Color color,
                                   float fill) {
    auto& image = Disc(parent, std::move(name), box, color);
    image.SetType(ui::Image::Type::Filled);
    image.SetFillMethod(ui::Image::FillMethod::Radial360);
    // Top and clockwise start the fill at twelve o'clock: a fill of 0.25 covers the quarter up to
    // three o'clock.
    image.SetFillOrigin(ui::Image::Top);
    image.SetFillClockwise(true);
    image.SetFillAmount(fill);
    return image;
}

ui::Image& SceneShapes::Ring(ui::UiParent parent, ui::Box box, float thickness, ui::Color track,
                             ui::Color fill, ui::Color inner) {
    Disc(parent, "Image_RingTrack", box, track);
    auto& gauge = RadialDisc(parent, "Image_RingFill", box, fill, 0);
    // Inset by the thickness on both sides: a box of 0, 0, 100, 100 with thickness 10 gives 10,
    // 10, 80, 80. The thickness must stay below half the shorter side, or no inner disc is left.
    Disc(parent, "Image_RingInner",
         {box.x + thickness, box.y + thickness, box.w - 2 * thickness, box.h - 2 * thickness}, inner);
    return gauge;
}

ui::Image& SceneShapes::Card(ui::UiParent parent, std::string name, ui::Box box, ui::Color color) {
    auto& card = ui::MakePanel(parent, std::move(name), box, color);
    card.SetCornerRadius(ui::UiTheme::kCornerRadius);
    return card;
}

ui::Button& SceneShapes::Tile(ui::UiParent parent, std::string name, ui::Box box) {
    auto& object = ui::MakeRect(parent, std::move(name), box).gameObject();
    // The image sits on the button's own object, which is where Muted looks for it.
    auto& background = object.AddComponent<ui::Image>();
    background.SetColor(ui::UiTheme::kField);
    background.SetCornerRadius(ui::UiTheme::kCornerRadius);
    auto& button = object.AddComponent<ui::Button>();
    button.SetTargetGraphic(&background);
    return button;
}

ui::Image& SceneShapes::Hidden(ui::Image& image) {
    image.gameObject().SetActive(false);
    return image;
}

ui::Button& SceneShapes::Muted(ui::Button& button) {
    // The result is used unchecked, so the button's own object must carry an image; one on a child
    // does not count.
    button.gameObject().GetComponent<ui::Image>()->SetColor(ui::UiTheme::kMutedText);
    return button;
}

} // namespace Kit
