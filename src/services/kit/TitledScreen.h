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

// A full screen of the shell: an opaque background, the accent header with the title in the middle and
// a back button ("KEY_BACK" of the same table) at its left, which the screen binds.
struct TitledScreen {
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Button* backButton = nullptr;

    static TitledScreen Build(engine::Scene& scene, const SceneText& text, std::string titleEntry);
};

} // namespace Kit
