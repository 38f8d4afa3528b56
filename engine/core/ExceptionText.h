#pragma once

#include <exception>
#include <string>

namespace engine {

// What an exception may say in the log. A JSON parser's message quotes the text it stopped at
// (a password, an account record), so for those only the kind and the byte position are given.
class ExceptionText {
public:
    static std::string Of(const std::exception& failure);
};

} // namespace engine
