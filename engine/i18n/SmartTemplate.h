#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills "{0}", "{1}", ... with arguments. A placeholder without a matching argument, or anything else
// in braces, is kept as written so a missing argument shows up instead of vanishing.
// "{{" and "}}" stand for literal braces. "{0:plural:day|days}" is the first word when argument 0 is
// "1" and the second otherwise, so English reads "1 day" and "2 days" from one text.
class SmartTemplate {
public:
    static std::string Render(std::string_view text, const std::vector<std::string>& args);
};

} // namespace engine
