#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Vector2.h"

#include "engine/core/ComponentT.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// A side menu that slides between its closed and open places (anchored positions of its own rectangle)
// on unscaled time. The state changes at once when asked (0 = closed, 1 = open), the slide follows;
// onStateChanged reports each change. An optional overlay object is shown while the menu is open.
class SlideMenu : public ComponentT<SlideMenu> {
public:
    static constexpr int kClosed = 0;
    static constexpr int kOpen = 1;

    DesignEvent<int> onStateChanged;

    [[nodiscard]] int state() const { return state_; }
    [[nodiscard]] bool isClosed() const { return state_ == kClosed; }
    [[nodiscard]] bool isMoving() const { return progress_ != static_cast<float>(state_); }
    void Open() { SetState(kOpen); }
    void Close() { SetState(kClosed); }
    void Toggle() { SetState(state_ == kOpen ? kClosed : kOpen); }
    // Without the slide.
    void SetStateImmediately(int state);

    [[nodiscard]] Vector2 closedPosition() const { return closedPosition_; }
    void SetClosedPosition(Vector2 position);
    [[nodiscard]] Vector2 openPosition() const { return openPosition_; }
    void SetOpenPosition(Vector2 position);
    [[nodiscard]] float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] GameObject* overlay() const { return overlay_; }
    void SetOverlay(GameObject* overlay);

    void Awake() override;
    void Update() override;

private:
    void SetState(int state);
    void Place();

    int state_ = kClosed;
    // 0 at the closed place, 1 at the open one.
    float progress_ = 0;
    Vector2 closedPosition_;
    Vector2 openPosition_;
    float duration_ = 0.3f;
    Ref<GameObject> overlay_;
};

} // namespace engine::ui
