#pragma once

#include "games/bm08/TreasureChestLook.h"

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM08 {

// A chest drawn in shapes: a body with a lock, a lid that lifts to show the inside, and the gem.
class TreasureChest : public engine::Component {
public:
    engine::ui::Image* lid = nullptr;
    engine::ui::Image* lock = nullptr;
    engine::ui::Image* inside = nullptr;
    engine::ui::Text* gem = nullptr;

    void SetLook(TreasureChestLook look);
    [[nodiscard]] TreasureChestLook look() const { return look_; }

private:
    TreasureChestLook look_ = TreasureChestLook::Default;
};

} // namespace Games::BM08
