#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/BusyIndicator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/Vector3.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VerticalSnapScroller.h"

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
} // namespace engine

namespace engine::ui {

// Scene-building helpers: each makes a named child object with its components and returns the main one,
// so a screen's layout reads as a short block:
//   auto& canvas = ui::MakeCanvas(scene, "Canvas");
//   auto& panel = ui::MakePanel(canvas, "Panel", ui::Anchor::Stretch, ui::UiTheme::kPanel);
//   ui::MakeButton(panel, "StartButton", "開始", {724, 1200, 600, 160}).onClick.Bind([&h] { h.OnStart(); });

// Where a new element goes: an object, or the object of a component.
class UiParent {
public:
    UiParent(GameObject& object) : object_(object) {} // NOLINT: any object is a parent
    UiParent(Component& component);                   // NOLINT: so is any component's object
    [[nodiscard]] GameObject& object() const { return object_; }

private:
    GameObject& object_;
};

// A rectangle measured from the parent's top-left corner, y down, in canvas units.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// Insets from the parent's edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

void Place(RectTransform& rect, Box box);
// For a point anchor the box's x, y offset the element's matching point (its corner, edge middle or
// centre) from the parent's, x right and y down; Stretch fills the parent (the box is ignored).
void Place(RectTransform& rect, Anchor anchor, Box box);
void Stretch(RectTransform& rect, Insets insets = {});

RectTransform& MakeRect(UiParent parent, std::string name, Box box);
RectTransform& MakeRect(UiParent parent, std::string name, Anchor anchor, Box box = {});

Canvas& MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0);
Image& MakePanel(UiParent parent, std::string name, Anchor anchor, Color color = UiTheme::kPanel);
Image& MakePanel(UiParent parent, std::string name, Box box, Color color = UiTheme::kPanel);
Image& MakeImage(UiParent parent, std::string name, Box box, Color color = {1, 1, 1, 1},
                 std::string sprite = {});
Text& MakeText(UiParent parent, std::string name, std::string text, Box box,
               float fontSize = UiTheme::kBodyTextSize, TextAnchor alignment = TextAnchor::MiddleCenter);
Button& MakeButton(UiParent parent, std::string name, std::string label, Box box);
Toggle& MakeToggle(UiParent parent, std::string name, std::string label, Box box,
                   ToggleGroup* group = nullptr);
ToggleGroup& MakeToggleGroup(UiParent parent, std::string name, Box box, bool allowSwitchOff = false);
Slider& MakeSlider(UiParent parent, std::string name, Box box, float minValue, float maxValue, float value,
                   bool wholeNumbers = true);
// With options the first one is chosen (without an event).
Dropdown& MakeDropdown(UiParent parent, std::string name, Box box,
                       const std::vector<std::string>& options = {});
InputField& MakeInputField(UiParent parent, std::string name, Box box, std::string placeholder = {});
// A scroll view whose "Content" lays its children out in a column (or a row) and grows with them.
ScrollRect& MakeScrollView(UiParent parent, std::string name, Box box, bool vertical = true);
// A vertical scroll view whose rows are made only while in view (RecyclingList); pitch: a row and its gap.
RecyclingList& MakeRecyclingList(UiParent parent, std::string name, Box box, float pitch);
VerticalLayoutGroup& MakeVerticalLayout(UiParent parent, std::string name, Box box,
                                        float spacing = UiTheme::kSpacing);
HorizontalLayoutGroup& MakeHorizontalLayout(UiParent parent, std::string name, Box box,
                                            float spacing = UiTheme::kSpacing);
GridLayoutGroup& MakeGrid(UiParent parent, std::string name, Box box, Vector2 cellSize, Vector2 spacing,
                          int columns);
// A picker with a highlighted centre row; items go under its "Content", then UpdateChildren().
VerticalSnapScroller& MakeVerticalSnapScroller(UiParent parent, std::string name, Box box, float itemHeight);
// Pages go under its "Content" (or through AddPage).
PageScrollView& MakePageScrollView(UiParent parent, std::string name, Box box);
// A centred row of page indicators for `view`; indicators are made with MakePageIndicator.
Pagination& MakePagination(UiParent parent, std::string name, Box box, PageScrollView& view);
Toggle& MakePageIndicator(UiParent parent, std::string name, float size = 40);
// A full-height menu of `width` at the left edge (closed: just outside it), over a dimming overlay that
// closes it when tapped.
SlideMenu& MakeSlideMenu(UiParent parent, std::string name, float width, Color color = UiTheme::kPanel);
// A ring of dots in the box with one lit dot running round it (a wait that is not frozen).
BusyIndicator& MakeBusyIndicator(UiParent parent, std::string name, Box box,
                                 Color litColor = UiTheme::kAccent);
// Makes an object take clicks: a UI object gets a clear raycast image if it has no graphic, a sprite
// gets a click area of its size.
PointerClickTrigger& MakeClickable(UiParent target);

// The main camera, tagged "MainCamera"; by default one world unit is one logical pixel, with the world
// origin at the screen's lower-left corner.
Camera& MakeCamera(Scene& scene, std::string name = "Main Camera", float orthographicSize = 768,
                   Vector3 position = {1024, 768, -10});
Transform& MakeWorldObject(Scene& scene, std::string name, Vector3 position);
Transform& MakeWorldObject(UiParent parent, std::string name, Vector3 position);
SpriteRenderer& MakeSprite(Scene& scene, std::string name, std::string sprite, Vector3 position, Vector2 size,
                           Color color = {1, 1, 1, 1});
SpriteRenderer& MakeSprite(UiParent parent, std::string name, std::string sprite, Vector3 position,
                           Vector2 size, Color color = {1, 1, 1, 1});

} // namespace engine::ui
