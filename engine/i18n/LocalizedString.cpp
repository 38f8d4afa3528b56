/*
 * Looks the entry up with its own name as fallback text, then fills the placeholders in whichever
 * was returned.
 */
#include "engine/i18n/LocalizedString.h"

#include "engine/i18n/Localization.h"
#include "engine/i18n/SmartTemplate.h"

namespace engine {

std::string LocalizedString::GetLocalizedString(const std::vector<std::string>& args) const {
    if (IsEmpty()) return "";
    return SmartTemplate::Render(Localization::GetOr(table, entry, entry), args);
}

} // namespace engine
