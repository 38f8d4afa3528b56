#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a row, left to right.
class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(false) {}
};

} // namespace engine::ui
