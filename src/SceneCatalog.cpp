/*
 * Registers the app's scene builders group by group and defines Root inline, passing the asset
 * database to the groups that take it.
 */
#include "SceneCatalog.h"

#include "backend/NetworkProcessingScene.h"
#include "core/AssetDatabase.h"
#include "games/GameScenes.h"
#include "games/results/ResultScenes.h"
#include "scenes/CoreServiceScenes.h"
#include "scenes/DeviceServiceScenes.h"

#include "engine/automation/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void SceneCatalog::RegisterAll(const AssetDatabase& assets) {
    engine::automation::DemoScene::Register();
    RegisterCoreServiceScenes(assets);
    RegisterDeviceServiceScenes(assets);
    Common::NetworkProcessingScene::Register();
    RegisterGameScenes(assets);
    RegisterResultScenes(assets);
    // The builder keeps a reference to assets, so the database must outlive later builds of Root.
    engine::SceneRegistry::Register("Root", [&assets](engine::Scene& scene) {
        scene.CreateRoot("RootHandler");
        AddPersistentServices(scene, assets);
        AddDeviceServices(scene, assets);
    });
}
