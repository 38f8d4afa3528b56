/*
 * Fills the logo panel with the version, the player's name and their localized labels. Start shows
 * a player that is already set, and the subscription made in OnEnable covers players set later, so
 * the name appears in either order.
 */
#include "screens/shell/welcome/Panel_LogoWithUserInfo.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace {

// Changes the table and entry first and then refreshes, so the refresh works with the new entry.
void PointAt(engine::LocalizeStringEvent* localized, const char* table, const char* entry) {
    if (!localized) return;
    localized->SetTableAndEntry(table, entry);
    localized->RefreshString();
}

} // namespace

void Panel_LogoWithUserInfo::OnEnable() {
    if (playerConfigure)
        playerConfigure->OnCurrentPlayerUpdate.Subscribe(
            *this, [this](const Player& player) { OnCurrentPlayerUpdate(player); });
}

void Panel_LogoWithUserInfo::Start() {
    if (textVersionNumber) textVersionNumber->SetText(appVersion);
    // Without a current player the name text is left alone until an update arrives.
    if (playerConfigure && playerConfigure->CurrentPlayer())
        OnCurrentPlayerUpdate(*playerConfigure->CurrentPlayer());
    PointAt(localizeAppVersion, kTable, kAppVersionEntry);
    PointAt(localizeUserName, kTable, kUserNameEntry);
}

void Panel_LogoWithUserInfo::OnCurrentPlayerUpdate(const Player& player) {
    // A name that does not decipher shows as empty rather than stopping the panel.
    if (textUserName)
        textUserName->SetText(PlayerConfigureScriptableObject::DisplayText(player.name, "name"));
}
