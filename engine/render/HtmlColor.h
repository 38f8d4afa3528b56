#pragma once

#include "engine/render/DrawList.h"

#include <optional>
#include <string_view>

namespace engine::render {

// Colours written as HTML colour text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
class HtmlColor {
public:
    HtmlColor() = delete;

    // None when the text is not one of those forms.
    [[nodiscard]] static std::optional<Color> Parse(std::string_view text);
};

} // namespace engine::render
