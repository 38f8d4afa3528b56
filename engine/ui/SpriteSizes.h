#pragma once

#include "engine/ui/Vector2.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine::ui {

// Native sizes of named sprites, for Image::SetNativeSize. Whoever loads the sprite book installs the
// lookup; without one no sprite has a native size.
class SpriteSizes {
public:
    using Lookup = std::function<std::optional<Vector2>(std::string_view sprite)>;

    static void SetLookup(Lookup lookup);
    [[nodiscard]] static std::optional<Vector2> NativeSize(std::string_view sprite);
};

} // namespace engine::ui
