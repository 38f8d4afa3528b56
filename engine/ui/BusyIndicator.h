#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {

class Image;

// A ring of dots with one lit dot running round it on real time, so a wait reads as work going on even
// while the game clock is stopped.
class BusyIndicator : public ComponentT<BusyIndicator> {
public:
    std::vector<Ref<Image>> dots;
    Color litColor{1, 1, 1, 1};
    Color dimColor{1, 1, 1, 0.3f};
    // Steps of the lit dot per second.
    float stepsPerSecond = 8;

    [[nodiscard]] int litDot() const { return litDot_; }
    void Update() override;

private:
    int litDot_ = -1;
};

} // namespace engine::ui
