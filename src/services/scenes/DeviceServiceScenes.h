#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The scenes of the device services, built in code: the content download prompt
// "AssetDownloadingScene". The database must outlive the registry.
void RegisterDeviceServiceScenes(const AppAssets& assets);

void BuildAssetDownloadingScene(engine::Scene& scene, const AppAssets& assets);

// The persistent notification service, for the "Root" builder; a later "Root" load finds it alive and
// its copy removes itself.
void AddDeviceServices(engine::Scene& scene, const AppAssets& assets);
