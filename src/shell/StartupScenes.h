#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The start-up scenes: "Root" (the start-up handler and the persistent services) and "Welcome". Also
// gives the backend client its ways to the native plug-in. The database must outlive the registry.
void RegisterStartupScenes(const AssetDatabase& assets);
void BuildRootScene(engine::Scene& scene, const AssetDatabase& assets);
// The backend client opens pages and resets the shared file's course flag through the native plug-in.
void ConnectBackendToNativePlugin(const AssetDatabase& assets);
