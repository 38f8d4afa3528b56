#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The player list "UserList" and the player editor "UserEditor".
void RegisterUserScenes(const AssetDatabase& assets);
void BuildUserListScene(engine::Scene& scene, const AssetDatabase& assets);
void BuildUserEditorScene(engine::Scene& scene, const AssetDatabase& assets);
