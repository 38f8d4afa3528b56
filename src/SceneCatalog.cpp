#include "SceneCatalog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void SceneCatalog::RegisterAll() {
    engine::SceneRegistry::Register("Root", [](engine::Scene& scene) { scene.CreateRoot("RootHandler"); });
}
