/*
 * Passes open and close requests on to the slide menu and does nothing when there is none.
 */
#include "screens/shell/home/MainMenuDrawerHandler.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/SlideMenu.h"

namespace MainApplication::MainMenu::V2 {

bool MainMenuDrawerHandler::IsSideMenuClose() const {
    // A missing menu counts as closed.
    return !sideMenu || sideMenu->state() == engine::ui::SlideMenu::kClosed;
}

void MainMenuDrawerHandler::Open() {
    if (sideMenu) sideMenu->Open();
}

void MainMenuDrawerHandler::Close() {
    if (sideMenu) sideMenu->Close();
}

} // namespace MainApplication::MainMenu::V2
