#pragma once

#include "engine/ui/ClickResult.h"
#include "engine/ui/Vector2.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::ui {

class InputField;

// The one pointer of the app. A press goes to the topmost active raycast target under the point (in draw
// order, through canvas groups that block rays); its handlers are the nearest enabled components up the
// tree that implement the pointer interfaces. A release on the same click handler without a drag is a
// click. Moving past dragThreshold() starts a drag on the nearest drag handler. Points are logical screen
// points (origin top-left, y down). Hit tests see layouts as the last frame (or an Arrange) left them.
// Typed text goes to the focused input field.
class EventSystem {
public:
    static constexpr float dragThreshold() { return 10; }

    [[nodiscard]] static GameObject* Raycast(Vector2 screenPoint);
    // What a click at the point would do, without doing it.
    [[nodiscard]] static ClickResult Probe(Vector2 screenPoint);
    // A press and release at the point.
    static ClickResult Click(float x, float y);
    // A click at the centre of `target`, made only when the click would reach it (the target, an object
    // inside it or the control it belongs to) and it is interactable; otherwise the reason says what is
    // wrong (inactive, off screen, covered by another object, not interactable).
    static ClickResult Tap(GameObject& target);

    static void PointerDown(float x, float y);
    static void PointerMove(float x, float y);
    static void PointerUp(float x, float y);
    [[nodiscard]] static bool isPointerDown();

    [[nodiscard]] static InputField* focusedInputField();
    static void TypeText(std::string_view text);
    static void Backspace();
    // Ends the edit of the focused field.
    static void Submit();

    // Forgets the pointer and the focus (tests; a new engine).
    static void Reset();

    // Kept by InputField.
    static void Focus(InputField& field);
    static void ForgetFocus(InputField& field);
};

} // namespace engine::ui
