#pragma once

namespace engine::render {

// A press, release or move of the mouse or of one finger, at a point of the logical 2048x1536 screen.
struct PointerEvent {
    enum class Type { Down, Up, Move };

    Type type = Type::Down;
    float x = 0;
    float y = 0;
    int pointerId = 0; // 0 the mouse, else 1 + the finger's index
};

} // namespace engine::render
