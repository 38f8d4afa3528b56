#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// "Welcome": the logo panel with version and player, a sign-in button and a skip into guest mode. The
// database must outlive the registry.
void RegisterWelcomeScene(const AppAssets& assets);
void BuildWelcomeScene(engine::Scene& scene, const AppAssets& assets);
