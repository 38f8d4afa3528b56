#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(true) {}
};

} // namespace engine::ui
