/*
 * Declares the registration of four screens and a builder for each; of the builders, only the
 * questionnaire's takes the asset database.
 */
#pragma once

namespace engine {
class Scene;
}

class AssetDatabase;

// "Introduction", "DementiaIntroduction", "OTIntroduction" and the questionnaire "AD8ScreeningScale".
void RegisterIntroductionScenes(const AssetDatabase& assets);
void BuildIntroductionScene(engine::Scene& scene);
void BuildDementiaIntroductionScene(engine::Scene& scene);
void BuildOTIntroductionScene(engine::Scene& scene);
void BuildAD8ScreeningScaleScene(engine::Scene& scene, const AssetDatabase& assets);
