/*
 * Reads a localized text without waiting and falls back to the caller's default.
 */
#include "framework/games/CommentTextScriptableObject.h"

#include "engine/i18n/Localization.h"

namespace Games::Common {

std::string CommentTextScriptableObject::GetTextFromLocalizeAsset(std::string_view table,
                                                                  std::string_view key,
                                                                  std::string_view defaultValue) {
    auto text = engine::Localization::Get(table, key);
    // Only a missing entry takes the default; an empty text is returned as it is.
    return text ? *text : std::string(defaultValue);
}

} // namespace Games::Common
