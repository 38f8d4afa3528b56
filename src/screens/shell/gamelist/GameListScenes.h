#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The game list screen "GameList".
void RegisterGameListScenes(const AppAssets& assets);
void BuildGameListScene(engine::Scene& scene, const AppAssets& assets);
