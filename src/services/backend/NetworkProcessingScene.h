#pragma once

#include "core/SceneNames.h"

namespace engine {
class Scene;
}

namespace Common {

// The processing overlay shown while the backend client works behind it: a dimmed screen over
// everything, which takes every tap so nothing below is pressed meanwhile, with a moving mark and a
// short localized word ("處理中…").
class NetworkProcessingScene {
public:
    static constexpr const char* kName = SceneNames::kNetworkProcessing;
    // Above every screen and dialog.
    static constexpr int kSortingOrder = 1000;
    // The short word under the moving mark.
    static constexpr const char* kTable = "Common";
    static constexpr const char* kTextEntry = "KEY_PROCESSING";

    NetworkProcessingScene() = delete;

    static void Build(engine::Scene& scene);
    // Registers the scenes of the backend client with the engine.
    static void Register();
};

} // namespace Common
