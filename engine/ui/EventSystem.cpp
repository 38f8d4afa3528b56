/*
 * Turns pointer and text input into calls on UI handlers. A press finds the topmost object and
 * remembers which handlers on it or its parents take the down, click and drag. Moves start a drag
 * once the threshold is reached, and the release ends the press, then either ends the drag or
 * delivers the click. Click and Tap send the same press and release from code and report what
 * ProbeAt foresaw. One static State holds the pointer, the focused field and the frame used for
 * hit tests, so there is a single pointer and a single focus.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFrame.h"

#include <cmath>
#include <string>

namespace engine::ui {

namespace {
// A handler found at the press. It may be destroyed while the pointer is down, so it is looked at only
// while its object lives and still holds it.
class HandlerRef {
public:
    HandlerRef() = default;
    explicit HandlerRef(Component* component)
        : component_(component), owner_(component ? &component->gameObject() : nullptr),
          life_(owner_ ? owner_->lifetime() : std::weak_ptr<const void>{}) {}

    // The lifetime token comes first, since owner_ may be read only while the object lives. The
    // component is then sought by address in the owner's list, so a removed one is never
    // dereferenced.
    [[nodiscard]] Component* get() const {
        if (!component_ || life_.expired() || owner_->isDestroyed()) return nullptr;
        for (Component* c : owner_->components())
            if (c == component_) return c->isDestroyed() ? nullptr : c;
        return nullptr;
    }
    // Identity only; never dereferenced.
    [[nodiscard]] const Component* address() const { return component_; }
    [[nodiscard]] GameObject* owner() const { return get() ? owner_ : nullptr; }

private:
    Component* component_ = nullptr;
    GameObject* owner_ = nullptr;
    std::weak_ptr<const void> life_;
};

struct PointerState {
    bool down = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    GameObject* hit = nullptr;
    HandlerRef downHandler;
    HandlerRef clickHandler;
    HandlerRef dragHandler;
};

struct State {
    PointerState pointer;
    InputField* focused = nullptr;
    UiFrame frame;
};

State& S() {
    static State state;
    return state;
}

std::string PathOf(const GameObject& object) {
    const Scene* scene = object.scene();
    return (scene ? scene->name() : std::string()) + ":/" + object.path();
}

// The nearest object wins, starting with the given one, and component order decides within an
// object. Disabled components are passed over, so a parent's handler can take the event instead. A
// null start gives null.
template <typename Handler> Component* FindHandler(GameObject* from) {
    for (GameObject* object = from; object; object = object->parent())
        for (Component* owned : object->components())
            if (owned->enabled() && !owned->isDestroyed() && dynamic_cast<Handler*>(owned)) return owned;
    return nullptr;
}

template <typename Handler> Handler* As(Component* component) {
    return dynamic_cast<Handler*>(component);
}

// An object is not its own ancestor, so Tap tests equality separately.
bool IsAncestorOf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

PointerEventData EventData(Vector2 position) {
    const PointerState& p = S().pointer;
    PointerEventData data;
    data.position = position;
    data.pressPosition = p.pressPosition;
    // Measured from the previous event, so lastPosition must be updated only after the handlers
    // have been called.
    data.delta = position - p.lastPosition;
    data.hit = p.hit;
    data.pointerPress = p.downHandler.owner();
    data.dragging = p.dragging;
    return data;
}

GameObject* HitAt(Vector2 point) {
    return S().frame.HitAt(point);
}

// Looks without pressing, and fills hit and receiver as far as the search gets. A handler that is
// not a Selectable counts as pressable, since it has no interactable state to ask.
ClickResult ProbeAt(Vector2 point) {
    ClickResult result;
    GameObject* hit = HitAt(point);
    if (!hit) {
        result.reason =
            "nothing to click at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
        return result;
    }
    result.hit = hit;
    Component* handler = FindHandler<IPointerClickHandler>(result.hit);
    if (!handler) {
        result.reason = "no click handler at the point; the topmost object there is " + PathOf(*result.hit);
        return result;
    }
    result.receiver = &handler->gameObject();
    if (const auto* selectable = dynamic_cast<const Selectable*>(handler);
        selectable && !selectable->IsInteractable()) {
        result.reason = PathOf(*result.receiver) + " is not interactable";
        return result;
    }
    result.pressed = true;
    return result;
}

bool ScreenPointOf(const GameObject& target, Vector2& point) {
    // Under a canvas the point is the centre of the screen rectangle: x 100 and w 50 give 125.
    // Anything else is placed by its world position through the main camera.
    if (const auto* rect = target.GetComponent<RectTransform>();
        rect && target.GetComponentInParent<Canvas>()) {
        const render::RectF r = rect->screenRect();
        point = {r.x + r.w / 2, r.y + r.h / 2};
        return true;
    }
    const auto* transform = target.GetComponent<Transform>();
    const Camera* camera = Camera::main();
    if (!transform || !camera) return false;
    point = camera->WorldToScreenPoint(transform->position()).xy();
    return true;
}
} // namespace

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    return HitAt(screenPoint);
}

ClickResult EventSystem::Probe(Vector2 screenPoint) {
    return ProbeAt(screenPoint);
}

ClickResult EventSystem::Click(float x, float y) {
    // Probed before the press, because the handlers may change what lies under the point.
    ClickResult result = Probe({x, y});
    PointerDown(x, y);
    PointerUp(x, y);
    return result;
}

ClickResult EventSystem::Tap(GameObject& target) {
    ClickResult result;
    const std::string path = PathOf(target);
    if (!target.activeInHierarchy()) {
        result.reason = path + " is not active";
        return result;
    }
    Vector2 point;
    if (!ScreenPointOf(target, point)) {
        result.reason = path + " has no place on the screen";
        return result;
    }
    // The right and bottom limits are exclusive: x equal to the screen width is already off
    // screen.
    if (point.x < 0 || point.y < 0 || point.x >= render::kScreenWidth || point.y >= render::kScreenHeight) {
        result.reason = path + " is off screen";
        return result;
    }
    result = ProbeAt(point);
    if (!result.hit) {
        result.reason = "nothing takes a click at the centre of " + path;
        return result;
    }
    // A hit on a child, such as a label on the target button, or on a parent still counts. Only an
    // unrelated object covers the target.
    const bool reaches =
        result.hit == &target || IsAncestorOf(&target, result.hit) || IsAncestorOf(result.hit, &target);
    if (!reaches) {
        // ProbeAt may have set this for the covering object, which is not the one asked for.
        result.pressed = false;
        result.reason = path + " is covered by " + PathOf(*result.hit);
        return result;
    }
    if (!result.pressed) return result;
    PointerDown(point.x, point.y);
    PointerUp(point.x, point.y);
    return result;
}

void EventSystem::PointerDown(float x, float y) {
    State& s = S();
    const Vector2 point{x, y};
    GameObject* hit = HitAt(point);
    // A press still waiting for its release is dropped here, with no up or end-of-drag call.
    s.pointer = PointerState{};
    s.pointer.down = true;
    s.pointer.pressPosition = s.pointer.lastPosition = point;
    if (hit) {
        s.pointer.hit = hit;
        s.pointer.downHandler = HandlerRef(FindHandler<IPointerDownHandler>(hit));
        s.pointer.clickHandler = HandlerRef(FindHandler<IPointerClickHandler>(hit));
        s.pointer.dragHandler = HandlerRef(FindHandler<IDragHandler>(hit));
    }
    // Pressing anything but the focused field ends its editing, before the new press reaches its
    // handler. Pressing the field itself keeps the focus.
    if (s.focused && static_cast<const Component*>(s.focused) != s.pointer.clickHandler.address())
        s.focused->DeactivateInputField();
    if (auto* handler = As<IPointerDownHandler>(s.pointer.downHandler.get()))
        handler->OnPointerDown(EventData(point));
}

void EventSystem::PointerMove(float x, float y) {
    PointerState& p = S().pointer;
    if (!p.down) return;
    const Vector2 point{x, y};
    // Without a drag handler dragging stays false however far the pointer moves, so the release
    // can still click.
    if (!p.dragging && Vector2::Distance(point, p.pressPosition) >= dragThreshold())
        if (auto* handler = As<IDragHandler>(p.dragHandler.get())) {
            p.dragging = true;
            handler->OnBeginDrag(EventData(point));
        }
    // Fetched again because OnBeginDrag may have destroyed the handler. The move that starts a
    // drag also sends its first OnDrag.
    if (p.dragging)
        if (auto* handler = As<IDragHandler>(p.dragHandler.get())) handler->OnDrag(EventData(point));
    S().pointer.lastPosition = point;
}

void EventSystem::PointerUp(float x, float y) {
    if (!S().pointer.down) return;
    const Vector2 point{x, y};
    // A release at a new point counts as a move first, so a drag can begin or catch up before it
    // ends.
    if (point != S().pointer.lastPosition) PointerMove(x, y);
    // Handlers called below may start a new press or reset the state, so the rest works from a
    // copy. down is cleared before them, so isPointerDown() already returns false inside.
    const PointerState pressed = S().pointer;
    S().pointer.down = false;
    const PointerEventData data = EventData(point);

    if (auto* handler = As<IPointerUpHandler>(pressed.downHandler.get())) handler->OnPointerUp(data);
    if (pressed.dragging) {
        if (auto* handler = As<IDragHandler>(pressed.dragHandler.get())) handler->OnEndDrag(data);
        // A press that became a drag does not click.
        return;
    }
    GameObject* hit = HitAt(point);
    Component* clickHere = hit ? FindHandler<IPointerClickHandler>(hit) : nullptr;
    // The click needs the same handler at press and release. Sliding from a button's label to its
    // background still clicks; sliding to another button does not.
    if (clickHere && clickHere == pressed.clickHandler.get())
        As<IPointerClickHandler>(clickHere)->OnPointerClick(data);
}

bool EventSystem::isPointerDown() {
    return S().pointer.down;
}

InputField* EventSystem::focusedInputField() {
    return S().focused;
}

void EventSystem::TypeText(std::string_view text) {
    if (S().focused) S().focused->InsertText(text);
}

void EventSystem::Backspace() {
    if (S().focused) S().focused->DeleteBackward();
}

void EventSystem::Submit() {
    if (S().focused) S().focused->DeactivateInputField();
}

// Drops the press and the focus without telling any handler or field.
void EventSystem::Reset() {
    S().pointer = PointerState{};
    S().focused = nullptr;
}

void EventSystem::Focus(InputField& field) {
    State& s = S();
    if (s.focused == &field) return;
    InputField* previous = s.focused;
    // The new field takes the focus before the old one is deactivated, so a ForgetFocus from the
    // old field no longer matches and cannot clear it.
    s.focused = &field;
    if (previous) previous->DeactivateInputField();
}

void EventSystem::ForgetFocus(InputField& field) {
    if (S().focused == &field) S().focused = nullptr;
}

} // namespace engine::ui
