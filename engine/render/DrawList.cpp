#include "engine/render/DrawList.h"

namespace engine::render {

// Out of line: inlined into callers, g++ 12 misreads the vector's growth of a variant as an overflow.
void DrawList::Add(DrawCommand command) {
    commands_.push_back(std::move(command));
}

} // namespace engine::render
