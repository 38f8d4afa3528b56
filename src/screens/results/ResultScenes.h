#pragma once

namespace engine {
class Scene;
}

class AppAssets;
namespace Games::Common {
class CommentTextScriptableObject;
}

// The result scenes: "TrainingResult" (norms, ability gauges, brain age and the recommended list) and
// the first form "TrainingResultV1". The database must outlive the registry.
void RegisterResultScenes(const AppAssets& assets);

void BuildTrainingResultScene(engine::Scene& scene, const AppAssets& assets);
void BuildFirstFormResultScene(engine::Scene& scene, const Games::Common::CommentTextScriptableObject& words);
