/*
 * Builds a scene from one root object that carries just the coach handler component.
 */
#include "support/BareCoachScene.h"

#include "training/CoachHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace support {

void BuildBareCoachScene(engine::Scene& scene) {
    scene.CreateRoot("CoachHandler").AddComponent<Common::CoachHandler>();
}

} // namespace support
