#pragma once

#include "engine/core/ComponentT.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <string>

// Opens, switches and closes scenes for buttons bound at design time and for the games. The opening
// operations do nothing when a scene of that name is already loaded; UnLoadScene only acts on a loaded one.
class ChangeSceneManager : public engine::ComponentT<ChangeSceneManager> {
public:
    void OpenAdditive(const std::string& sceneName);
    void OpenAdditiveWithOutProgressing(const std::string& sceneName);
    void OpenSingle(const std::string& sceneName);
    void OpenSingleWithOutProgressing(const std::string& sceneName);
    // Back to the app's music, out of coach mode, then the scene is unloaded.
    void UnLoadScene(const std::string& sceneName);

    // Loads loadScene additively, waits for it, then unloads unloadScene; no progress scene. A load that
    // is refused keeps unloadScene, so the player is never left without a screen.
    static engine::Routine StartChangeScene(std::string loadScene, std::string unloadScene);
    // As above, but waits for onLoadSceneAction (already running) to end before the unload.
    static engine::Routine StartChangeScene(std::string loadScene, std::string unloadScene,
                                            engine::RoutineHandle onLoadSceneAction);

private:
    void Open(const std::string& sceneName, bool single, bool showProgressing);
    static engine::Routine UnloadRoutine(std::string sceneName);
};
