#pragma once

#include <string>

namespace engine {
class Scene;
namespace ui {
class Button;
class Canvas;
} // namespace ui
} // namespace engine

namespace Kit {

class SceneText;

// A full screen of the shell: an opaque background and the accent header with the title and one way
// out, which the screen binds: a back button ("KEY_BACK" of the same table) at the header's left with
// the title in the middle, or a close button ("KEY_CLOSE") at its right with the title at the left.
struct TitledScreen {
    enum class Exit { BackAtLeft, CloseAtRight };

    engine::ui::Canvas* canvas = nullptr;
    // The way out, back or close.
    engine::ui::Button* backButton = nullptr;

    static TitledScreen Build(engine::Scene& scene, const SceneText& text, std::string titleEntry,
                              Exit exit = Exit::BackAtLeft, int sortingOrder = 0);
};

} // namespace Kit
