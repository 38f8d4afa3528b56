/*
 * Declares one registration call and four scene builders; only the registration and the
 * questionnaire builder are handed the shared assets.
 */
#pragma once

namespace engine {
class Scene;
}

class AppAssets;

// "Introduction", "DementiaIntroduction", "OTIntroduction" and the questionnaire "AD8ScreeningScale".
void RegisterIntroductionScenes(const AppAssets& assets);
void BuildIntroductionScene(engine::Scene& scene);
void BuildDementiaIntroductionScene(engine::Scene& scene);
void BuildOTIntroductionScene(engine::Scene& scene);
void BuildAD8ScreeningScaleScene(engine::Scene& scene, const AppAssets& assets);
