#pragma once

namespace engine {
class Scene;
}

namespace support {

// "Coach" with the runner alone, unwired: for tests that need coach mode on without its scenes.
void BuildBareCoachScene(engine::Scene& scene);

} // namespace support
