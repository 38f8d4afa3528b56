#include "SceneCatalog.h"

#include "backend/NetworkProcessingScene.h"
#include "core/AssetDatabase.h"
#include "scenes/CoreServiceScenes.h"
#include "shell/StartupScenes.h"

#include "engine/automation/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void SceneCatalog::RegisterAll(const AssetDatabase& assets) {
    engine::automation::DemoScene::Register();
    RegisterCoreServiceScenes(assets);
    Common::NetworkProcessingScene::Register();
    RegisterStartupScenes(assets);
}
