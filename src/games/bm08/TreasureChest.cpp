/*
 * Turns a look into which shapes are active: closed shows lid and lock, both open looks show the
 * inside, and one adds the gem. Null parts are skipped.
 */
#include "games/bm08/TreasureChest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM08 {

void TreasureChest::SetLook(TreasureChestLook look) {
    look_ = look;
    const bool open = look != TreasureChestLook::Default;
    if (lid) lid->gameObject().SetActive(!open);
    if (lock) lock->gameObject().SetActive(!open);
    if (inside) inside->gameObject().SetActive(open);
    if (gem) gem->gameObject().SetActive(look == TreasureChestLook::WithDiamond);
}

} // namespace Games::BM08
