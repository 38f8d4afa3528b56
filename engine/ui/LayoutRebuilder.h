#pragma once

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace engine::ui {

// Brings layouts up to date at once (fitted sizes, then placements, top down).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildAll();
    // One object's own fitter and group, as the tree walks do on their way down.
    static void RebuildObject(GameObject& object);
};

} // namespace engine::ui
