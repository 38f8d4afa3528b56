/*
 * Writes a word record as compact JSON, with both colours as their index numbers.
 */
#include "games/bm05/TopicUIData.h"

#include <nlohmann/json.hpp>

namespace Games::BM05 {

std::string TopicUIData::ToJson() const {
    return nlohmann::json{
        {"backColor", ColorIndex(backColor)}, {"wordColor", ColorIndex(wordColor)}, {"word", word}}
        .dump();
}

} // namespace Games::BM05
