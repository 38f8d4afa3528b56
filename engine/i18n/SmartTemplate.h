#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills "{0}", "{1}", ... with arguments. A placeholder without a matching argument, or anything else
// in braces, is kept as written so a missing argument shows up instead of vanishing.
// "{{" and "}}" stand for literal braces.
class SmartTemplate {
public:
    static std::string Render(std::string_view text, const std::vector<std::string>& args);
};

} // namespace engine
