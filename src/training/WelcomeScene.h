#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// "Welcome": the logo panel with version and player, a sign-in button and a skip into guest mode. The
// database must outlive the registry.
void RegisterWelcomeScene(const AssetDatabase& assets);
void BuildWelcomeScene(engine::Scene& scene, const AssetDatabase& assets);
