/*
 * Picks the log wording by the exception's dynamic type: parse errors, other JSON errors, then
 * plain what().
 */
#include "engine/core/ExceptionText.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string ParseErrorKind(int id) {
    switch (id) {
    case 101:
        return "syntax error";
    case 102:
    case 103:
        return "bad \\u escape";
    default:
        return "parse error " + std::to_string(id);
    }
}

} // namespace

std::string ExceptionText::Of(const std::exception& failure) {
    // parse_error derives from json::exception, so it must be tested first or its byte position
    // would be lost.
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&failure))
        return ParseErrorKind(parse->id) + " at byte " + std::to_string(parse->byte);
    if (const auto* json = dynamic_cast<const nlohmann::json::exception*>(&failure))
        return "JSON error " + std::to_string(json->id);
    return failure.what();
}

} // namespace engine
