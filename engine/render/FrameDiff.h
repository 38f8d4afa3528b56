#pragma once

#include "engine/render/Image.h"

namespace engine::render {

// Where two frames of one size differ: the window uploads only that part of a new frame.
class FrameDiff {
public:
    // The smallest rectangle holding every pixel that differs; empty when the frames are equal, the whole
    // frame when their sizes differ.
    [[nodiscard]] static IntRect ChangedArea(const Image& before, const Image& after);
};

} // namespace engine::render
