/*
 * Loads the player editor on top of the current screen and starts its form in new-player mode as
 * soon as the editor is found. The empty PlayerRecordRef says that no listed player is being
 * edited.
 */
#include "screens/shell/players/UserCreateButtonEvent.h"

#include "screens/shell/players/UserEditorHandler.h"
#include "screens/shell/players/UserListCellHandler.h"

#include "core/SceneNames.h"
#include "services/scenes/AddressableManager.h"

namespace Common::ButtonEvents {

using MainApplication::Users::UserEditorHandler;

void UserCreateButtonEvent::OnButtonNewUserClicked() {
    StartRoutine(AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<UserEditorHandler>(
        SceneNames::kUserEditor, engine::LoadSceneMode::Additive,
        [](UserEditorHandler& editor) {
            // Started on the editor and not on this button, so the routine belongs to the screen
            // it fills.
            editor.StartRoutine(editor.Initialze(MainApplication::Users::PlayerRecordRef{},
                                                 UserEditorHandler::Mode::NewPlayer));
        },
        false));
}

} // namespace Common::ButtonEvents
