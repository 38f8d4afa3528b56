/*
 * Looks up BM10's two instruction lines afresh on each call, with a fixed text to fall back on.
 */
#include "games/bm10/Bm10Texts.h"

#include "engine/i18n/Localization.h"

namespace Games::BM10 {

std::string Bm10Texts::Remember() {
    return engine::Localization::GetOr(kTable, "KEY_PROMPT_REMEMBER", "請記住畫面中出現的方塊");
}

std::string Bm10Texts::PickBlocks() {
    return engine::Localization::GetOr(kTable, "KEY_PROMPT_PICK", "請選出出現過的方塊");
}

} // namespace Games::BM10
