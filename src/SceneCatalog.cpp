#include "SceneCatalog.h"

#include "backend/NetworkProcessingScene.h"
#include "core/AssetDatabase.h"
#include "games/GameScenes.h"
#include "scenes/CoreServiceScenes.h"
#include "scenes/DeviceServiceScenes.h"
#include "shell/StartupScenes.h"

#include "engine/automation/DemoScene.h"

void SceneCatalog::RegisterAll(const AssetDatabase& assets) {
    engine::automation::DemoScene::Register();
    RegisterCoreServiceScenes(assets);
    RegisterDeviceServiceScenes(assets);
    Common::NetworkProcessingScene::Register();
    RegisterStartupScenes(assets);
    RegisterGameScenes(assets);
}
