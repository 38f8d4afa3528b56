/*
 * Puts the start-up scenes into the scene registry and builds the root scene. The root gets its
 * handler first, wired to the player settings, the requester and the sign-in error dialog from the
 * assets, and then the persistent and the device services. The registered builder holds a
 * reference to the assets, not a copy, and uses it when it is called.
 */
#include "shell/StartupScenes.h"

#include "core/DialogNames.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "scenes/AppAssets.h"
#include "scenes/CoreServiceScenes.h"
#include "scenes/DeviceServiceScenes.h"
#include "shell/RootHandler.h"
#include "shell/welcome/WelcomeScene.h"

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
