#pragma once

#include <string_view>

// Text checks shared by every reader of replies, cache files and deep links.
class StringExtension {
public:
    StringExtension() = delete;

    // Only the outer characters are checked: after trimming white space the text must be "{...}" or
    // "[...]". Callers holding a nullable text pass value_or(""), which is refused like null.
    static bool IsValidJson(std::string_view strInput);
};
