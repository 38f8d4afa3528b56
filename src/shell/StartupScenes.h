#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The start-up scenes: "Root" (the start-up handler and the persistent services) and "Welcome". The
// database must outlive the registry.
void RegisterStartupScenes(const AssetDatabase& assets);
void BuildRootScene(engine::Scene& scene, const AssetDatabase& assets);
