#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// The coach's scenes, built in code: the runner "Coach", its course list "CoachCourseList", its
// countdown "CoachCourseCountdown" and the companion hand-off "CoachExtraApplication". The database
// must outlive the registry.
void RegisterCoachScenes(const AssetDatabase& assets);

void BuildCoachRunnerScene(engine::Scene& scene, const AssetDatabase& assets);
void BuildCoachCourseListScene(engine::Scene& scene);
void BuildCoachCourseCountdownScene(engine::Scene& scene);
void BuildCoachExtraApplicationScene(engine::Scene& scene, const AssetDatabase& assets);
