/*
 * Opens, closes and swaps scenes. The four public Open variants differ only in the two flags they
 * pass to Open, and closing goes through UnloadRoutine. StartChangeScene works on the scene
 * manager directly, asks the session gate before it loads anything, and unloads the old scene only
 * after the new one has loaded.
 */
#include "services/scenes/ChangeSceneManager.h"

#include "core/AudioMixerController.h"
#include "core/CoachMode.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/GameSessionGate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"

void ChangeSceneManager::OpenAdditive(const std::string& sceneName) {
    Open(sceneName, false, true);
}

void ChangeSceneManager::OpenAdditiveWithOutProgressing(const std::string& sceneName) {
    Open(sceneName, false, false);
}

void ChangeSceneManager::OpenSingle(const std::string& sceneName) {
    Open(sceneName, true, true);
}

void ChangeSceneManager::OpenSingleWithOutProgressing(const std::string& sceneName) {
    Open(sceneName, true, false);
}

void ChangeSceneManager::Open(const std::string& sceneName, bool single, bool showProgressing) {
    if (engine::SceneManager::IsLoaded(sceneName)) return;
    const auto mode = single ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive;
    StartRoutine(Common::AddressableManager::PUBLIC_LoadSceneAsync(sceneName, mode, showProgressing));
}

void ChangeSceneManager::UnLoadScene(const std::string& sceneName) {
    if (!engine::SceneManager::IsLoaded(sceneName)) return;
    StartRoutine(UnloadRoutine(sceneName));
}

engine::Routine ChangeSceneManager::UnloadRoutine(std::string sceneName) {
    // The music is reset before anything is awaited, so the change begins while the scene is still
    // there. A missing player or coach just skips its step.
    if (auto* player = AudioMixerController::Instance()) {
        player->SetGroupOrDefault(nullptr);
        player->StartFadeInWithDefaultOrParameter("", nullptr);
    }
    if (auto* coach = Common::CoachMode::Current()) {
        auto exit = coach->CoachExist();
        // Awaited rather than started alongside, so that coach mode has ended before its scene
        // goes.
        co_await exit;
    }
    auto unload = Common::AddressableManager::PUBLIC_UnloadSceneAsync(std::move(sceneName));
    co_await unload;
}

namespace {

// The end of the wait does not prove that the scene loaded, so callers ask here after the
// co_await. False tells them to return before the unload.
bool LoadedOrLogged(const engine::AsyncOperation& load, const std::string& unloadScene) {
    if (!load.failed()) return true;
    engine::Log::Error("StartChangeScene: " + load.sceneName() + " could not be loaded; " + unloadScene +
                       " stays");
    return false;
}

} // namespace

engine::Routine ChangeSceneManager::StartChangeScene(std::string loadScene, std::string unloadScene) {
    // A refusal ends the routine with both scenes untouched.
    if (Common::GameSessionGate::Refuses(loadScene, unloadScene)) co_return;
    auto load = engine::SceneManager::LoadSceneAsync(loadScene, engine::LoadSceneMode::Additive);
    co_await load;
    if (!LoadedOrLogged(*load, unloadScene)) co_return;
    auto unload = engine::SceneManager::UnloadSceneAsync(unloadScene);
    co_await unload;
}

engine::Routine ChangeSceneManager::StartChangeScene(std::string loadScene, std::string unloadScene,
                                                     engine::RoutineHandle onLoadSceneAction) {
    if (Common::GameSessionGate::Refuses(loadScene, unloadScene)) co_return;
    auto load = engine::SceneManager::LoadSceneAsync(loadScene, engine::LoadSceneMode::Additive);
    co_await load;
    if (!LoadedOrLogged(*load, unloadScene)) co_return;
    // The predicate holds its own copy of the handle. An action that ended during the load
    // satisfies it at the first check, so it does no harm to look only now. After a failed load
    // this wait is not reached.
    engine::Until actionEnded{[onLoadSceneAction] { return !onLoadSceneAction.isRunning(); }};
    co_await actionEnded;
    auto unload = engine::SceneManager::UnloadSceneAsync(unloadScene);
    co_await unload;
}
