#pragma once

#include "engine/ui/UiBuilder.h"

#include <string>

namespace Kit {

// The plain shapes scenes draw with. All but the card show only and take no taps.
class SceneShapes {
public:
    static engine::ui::Image& Shape(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                    engine::ui::Color color = {1, 1, 1, 1}, float cornerRadius = 0);
    static engine::ui::Image& Disc(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                   engine::ui::Color color);
    // A disc filled clockwise from twelve o'clock to `fill` (0 to 1), for ring gauges.
    static engine::ui::Image& RadialDisc(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                         engine::ui::Color color, float fill);
    // A ring gauge: the track, the fill over it (empty at first) and the inner disc that leaves a ring
    // `thickness` wide. Returns the fill, which the gauge's handler drives.
    static engine::ui::Image& Ring(engine::ui::UiParent parent, engine::ui::Box box, float thickness,
                                   engine::ui::Color track, engine::ui::Color fill, engine::ui::Color inner);
    // A rounded panel that groups what stands on it; like any panel it keeps taps from what lies behind.
    static engine::ui::Image& Card(engine::ui::UiParent parent, std::string name, engine::ui::Box box,
                                   engine::ui::Color color = {1, 1, 1, 1});
    // A tappable rounded tile: its own image, in the field colour, is the button's graphic.
    static engine::ui::Button& Tile(engine::ui::UiParent parent, std::string name, engine::ui::Box box);
    // The image, inactive until the scene shows it.
    static engine::ui::Image& Hidden(engine::ui::Image& image);
    // A button that steps back (cancel, close), in the muted colour beside the accented one that goes on.
    static engine::ui::Button& Muted(engine::ui::Button& button);
};

} // namespace Kit
