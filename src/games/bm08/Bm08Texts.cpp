/*
 * Both lines are looked up on each call, so no text from an earlier language is kept here.
 */
#include "games/bm08/Bm08Texts.h"

#include "engine/i18n/Localization.h"

namespace Games::BM08 {

std::string Bm08Texts::Remember() {
    return engine::Localization::GetOr(kTable, "KEY_PROMPT_REMEMBER", "請記住寶石在哪一個藏寶箱中");
}

std::string Bm08Texts::PickChest() {
    return engine::Localization::GetOr(kTable, "KEY_PROMPT_PICK", "請點出藏有寶石的藏寶箱");
}

} // namespace Games::BM08
