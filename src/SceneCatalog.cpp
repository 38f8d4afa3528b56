#include "SceneCatalog.h"

#include "engine/automation/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void SceneCatalog::RegisterAll() {
    engine::automation::DemoScene::Register();
    engine::SceneRegistry::Register("Root", [](engine::Scene& scene) { scene.CreateRoot("RootHandler"); });
}
