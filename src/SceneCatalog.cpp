#include "SceneCatalog.h"

#include "backend/NetworkProcessingScene.h"
#include "core/AssetDatabase.h"
#include "scenes/CoreServiceScenes.h"
#include "training/CoachScenes.h"

#include "engine/automation/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void SceneCatalog::RegisterAll(const AssetDatabase& assets) {
    engine::automation::DemoScene::Register();
    RegisterCoreServiceScenes(assets);
    Common::NetworkProcessingScene::Register();
    RegisterCoachScenes(assets);
    engine::SceneRegistry::Register("Root", [&assets](engine::Scene& scene) {
        scene.CreateRoot("RootHandler");
        AddPersistentServices(scene, assets);
    });
}
