#pragma once

namespace Games::Common {

// Lets a button's action run once at a time: a second press while the first is still being handled
// (a scene switch, say) does nothing. Release re-opens it when the action came to nothing.
class PressGuard {
public:
    // True for the press that may act.
    bool TryEnter() {
        if (busy_) return false;
        busy_ = true;
        return true;
    }
    void Release() { busy_ = false; }
    [[nodiscard]] bool busy() const { return busy_; }

private:
    bool busy_ = false;
};

} // namespace Games::Common
