#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The player list "UserList" and the player editor "UserEditor".
void RegisterUserScenes(const AppAssets& assets);
void BuildUserListScene(engine::Scene& scene, const AppAssets& assets);
void BuildUserEditorScene(engine::Scene& scene, const AppAssets& assets);
