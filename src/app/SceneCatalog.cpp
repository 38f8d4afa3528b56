/*
 * Hands the one asset database to the registration function of each scene group in turn, so that a
 * single call fills the engine's scene registry. The demo scene and the network processing scene
 * take no assets and register through their own static functions. A new group of scenes has to be
 * added to this list, or its builders are not registered by this call.
 */
#include "app/SceneCatalog.h"

#include "app/AssetDatabase.h"
#include "games/GameScenes.h"
#include "screens/results/ResultScenes.h"
#include "screens/shell/StartupScenes.h"
#include "screens/shell/gamelist/GameListScenes.h"
#include "screens/shell/home/MainMenuScenes.h"
#include "screens/shell/introduction/IntroductionScenes.h"
#include "screens/shell/players/UserScenes.h"
#include "screens/shell/settings/SettingsScenes.h"
#include "screens/training/CoachScenes.h"
#include "services/backend/NetworkProcessingScene.h"
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/DeviceServiceScenes.h"

#include "engine/automation/DemoScene.h"

void SceneCatalog::RegisterAll(const AssetDatabase& assets) {
    engine::automation::DemoScene::Register();
    RegisterCoreServiceScenes(assets);
    RegisterDeviceServiceScenes(assets);
    Common::NetworkProcessingScene::Register();
    RegisterResultScenes(assets);
    RegisterCoachScenes(assets);
    RegisterStartupScenes(assets);
    RegisterMainMenuScenes(assets);
    RegisterUserScenes(assets);
    RegisterGameScenes(assets);
    RegisterIntroductionScenes(assets);
    RegisterGameListScenes(assets);
    RegisterSettingsScenes(assets);
}
