#pragma once

#include "engine/core/ComponentT.h"
#include "engine/routine/Routine.h"

namespace Common {

// The coach course runner of the scene "Coach". Coach mode is on exactly while Instance() is set: from
// the runner becoming active to its becoming inactive, which every unload of "Coach" brings about.
class CoachHandler : public engine::ComponentT<CoachHandler> {
public:
    static constexpr const char* kSceneName = "Coach";

    [[nodiscard]] static CoachHandler* Instance() { return _Instance; }

    void OnEnable() override;
    void OnDisable() override;

    // Unloads the runner's scene; coach mode has ended when it ends.
    engine::Routine CoachExist();
    // Starts CoachExist on the runner and returns at once, before the scene has gone.
    void CoachExistWithCoroutine();

private:
    static inline CoachHandler* _Instance = nullptr;
};

} // namespace Common
