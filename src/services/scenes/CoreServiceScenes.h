#pragma once

#include "services/scenes/DialogSceneDesign.h"

namespace engine {
class Scene;
}

class AppAssets;

// The scenes of the core services, built in code: "ProgressingScene" and one scene per designed dialog
// of the asset database. The database must outlive the registry.
void RegisterCoreServiceScenes(const AppAssets& assets);

void BuildProgressingScene(engine::Scene& scene);
void BuildDialogScene(engine::Scene& scene, const DialogSceneDesign& design);

// The persistent services that the "Root" builder puts into its scene: the music player, the
// configuration holder, the event-system keeper and, when asked, the FPS overlay. They move to the
// persistent scene as they wake; a later "Root" load finds them alive and its copies remove themselves.
void AddPersistentServices(engine::Scene& scene, const AppAssets& assets, bool showFps = false);
