#include "SceneCatalog.h"

#include "AssetDatabase.h"
#include "backend/NetworkProcessingScene.h"
#include "games/GameScenes.h"
#include "games/results/ResultScenes.h"
#include "scenes/CoreServiceScenes.h"
#include "scenes/DeviceServiceScenes.h"
#include "shell/StartupScenes.h"
#include "shell/gamelist/GameListScenes.h"
#include "shell/home/MainMenuScenes.h"
#include "shell/introduction/IntroductionScenes.h"
#include "shell/players/UserScenes.h"
#include "shell/settings/SettingsScenes.h"
#include "training/CoachScenes.h"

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
