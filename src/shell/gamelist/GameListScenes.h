#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The game list screen "GameList".
void RegisterGameListScenes(const AssetDatabase& assets);
void BuildGameListScene(engine::Scene& scene, const AssetDatabase& assets);
