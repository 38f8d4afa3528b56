/*
 * Turns taps on the menu's two buttons into scene loads. Both go through Open, so the first tap on
 * either button locks out the other too.
 */
#include "screens/shell/introduction/IntroductionHandler.h"

#include "core/SceneNames.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"

#include <string>

namespace MainApplication {

void IntroductionHandler::OnEnable() {
    if (buttonDementiaIntroduction)
        buttonDementiaIntroduction->onClick.Subscribe(*this,
                                                      [this] { OnButtonDementiaIntroductionClicked(); });
    if (buttonAD8ScreeningScale)
        buttonAD8ScreeningScale->onClick.Subscribe(*this, [this] { OnButtonAD8ScreeningScaleClicked(); });
}

void IntroductionHandler::OnButtonDementiaIntroductionClicked() {
    Open(SceneNames::kDementiaIntroduction);
}

void IntroductionHandler::OnButtonAD8ScreeningScaleClicked() {
    Open(SceneNames::kAD8ScreeningScale);
}

void IntroductionHandler::Open(const char* sceneName) {
    // A second tap while the first load runs would load the screen twice.
    if (leaving_) return;
    // Set before the load starts and not cleared in this class: the load replaces this menu, and a
    // newly built one begins with false again.
    leaving_ = true;
    StartRoutine(
        Common::AddressableManager::PUBLIC_LoadSceneAsync(sceneName, engine::LoadSceneMode::Single, true));
}

} // namespace MainApplication
