#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

namespace Common {

// The progress bar of "ProgressingScene". Its object carries the tag kTag, by which the loader finds it.
class ProgressingSceneHandler : public engine::ComponentT<ProgressingSceneHandler> {
public:
    static constexpr const char* kTag = "ProgressingSceneHandler";

    engine::DesignEvent<> OnLoadSceneBegining;
    engine::DesignEvent<float> OnLoadSceneProgressing;
    engine::DesignEvent<> OnLoadSceneComplated;

    // The bar's fill, 0 to 1.
    void SetValue(float value) { OnLoadSceneProgressing.Invoke(value); }
};

} // namespace Common
