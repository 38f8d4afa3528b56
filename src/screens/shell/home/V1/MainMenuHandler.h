#pragma once

#include "screens/shell/home/IMainMenuDrawer.h"

#include "core/Player.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PlayerConfigureScriptableObject;
class TipConfigureScriptableObject;

namespace Common {
class NetworkSourceRequesterScriptableObject;
namespace ButtonEvents {
class SignInButtonEvent;
}
} // namespace Common

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace MainApplication::MainMenu::V1 {

// The legacy home screen "MainMenu": the player's name and three big buttons, my class and health
// passport (member web pages) and start training (the game list), with a side drawer.
class MainMenuHandler : public engine::ComponentT<MainMenuHandler> {
public:
    static constexpr std::string_view kDailyTaskUriId = "GetMemberDailyTask";
    static constexpr std::string_view kProfileUriId = "GetMemberProfile";

    engine::Ref<engine::ui::Button> buttonMyClass;
    engine::Ref<engine::ui::Button> buttonStartTraining;
    engine::Ref<engine::ui::Button> buttonHalthPassport;
    engine::Ref<engine::ui::Button> buttonDrawer;
    engine::Ref<engine::ui::Text> textUserInformation;
    engine::Ref<engine::ui::Text> textVersionDetail;
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    // Say why a member page does not open: a guest has none; without a server address there is none.
    TipConfigureScriptableObject* tipConfigureSignInFirst = nullptr;
    TipConfigureScriptableObject* tipConfigureNoServer = nullptr;
    // Says that this device opens no pages.
    TipConfigureScriptableObject* tipConfigurePagesOff = nullptr;
    TipConfigureScriptableObject* tipConfigureSignInError = nullptr;
    // Signs in again with the stored account when the app starts signed in.
    engine::Ref<Common::ButtonEvents::SignInButtonEvent> signInButtonEvent;
    // Set when the drawer scene has loaded; it lives in another scene, so it reads null once that goes.
    engine::Ref<IMainMenuDrawer> mainMenuDrawer;

    void OnEnable() override;
    void Start() override;

    // A list that arrives while none of its players is current (a start with a stored account) makes
    // current the player the list screen would preselect: the current one again, else the first.
    void OnPlayersUpdated();
    void OnCurrentPlayerUpdate(const Player& player);

    void OnButtonMyClassClicked();
    void OnButtonStartTrainingClicked();
    void OnButtonHalthPassportClicked();
    void OnButtonDrawerClicked();

    engine::Routine StartAtFirstFrame();
    // Loads the drawer scene, makes it the active scene and keeps the first drawer among its roots.
    engine::Routine LoadDrawerScene();

    // dailyTaskUri/<member id>/<language>.
    [[nodiscard]] static std::string
    DailyTaskAddress(std::string_view dailyTaskUri, std::string_view memberId, std::string_view languageTag);

private:
    enum class Page { DailyTask, Profile };
    void OpenMemberPage(Page page);
    void ShowTip(TipConfigureScriptableObject* tip);
    [[nodiscard]] bool GoOnAsTheGuestAfterAFailedSignIn();
    void EnterGuestModeWhenNobodyIsSignedIn();
    // This home has no welcome screen: a start with a stored account signs in with it here.
    void SignInAgainWithTheStoredAccount();
    [[nodiscard]] bool IsAPlayerOfTheListCurrent() const;
};

} // namespace MainApplication::MainMenu::V1
