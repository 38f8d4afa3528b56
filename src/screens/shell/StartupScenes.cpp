#include "screens/shell/StartupScenes.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "screens/shell/RootHandler.h"
#include "screens/shell/welcome/WelcomeScene.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/DeviceServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

void RegisterStartupScenes(const AppAssets& assets) {
    engine::SceneRegistry::Register(SceneNames::kRoot,
                                    [&assets](engine::Scene& scene) { BuildRootScene(scene, assets); });
    RegisterWelcomeScene(assets);
}

void BuildRootScene(engine::Scene& scene, const AppAssets& assets) {
    // The first root: the native side and the scene tests address it by this name.
    auto& handler = scene.CreateRoot(RootHandler::kObjectName).AddComponent<RootHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.networkSourceRequester = &assets.NetworkSourceRequester();
    handler.tipConfigureSignInError = assets.FindTip(DialogNames::kSignInError);
    AddPersistentServices(scene, assets);
    AddDeviceServices(scene, assets);
}
