#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The start-up scenes: "Root" (the start-up handler and the persistent services) and "Welcome". The
// database must outlive the registry.
void RegisterStartupScenes(const AppAssets& assets);
void BuildRootScene(engine::Scene& scene, const AppAssets& assets);
