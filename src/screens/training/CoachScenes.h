#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// The coach's scenes, built in code: the wired runner "Coach", its course list "CoachCourseList", its
// countdown "CoachCourseCountdown" and the companion hand-off "CoachExtraApplication". The database must
// outlive the registry.
void RegisterCoachScenes(const AppAssets& assets);

// The runner alone, without the assets a course needs.
void BuildCoachScene(engine::Scene& scene);
void BuildCoachRunnerScene(engine::Scene& scene, const AppAssets& assets);
void BuildCoachCourseListScene(engine::Scene& scene);
void BuildCoachCourseCountdownScene(engine::Scene& scene);
void BuildCoachExtraApplicationScene(engine::Scene& scene, const AppAssets& assets);
