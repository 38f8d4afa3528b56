#pragma once

#include <string>

namespace engine::ui {
class Text;
class Button;
} // namespace engine::ui

namespace Games::Common {

// Ties a built text to an entry of a string table, so it follows the language.
class LocalizedText {
public:
    // The table shared by every game's scenes.
    static constexpr const char* kTable = "GameCommon";

    static void Bind(engine::ui::Text& text, std::string table, std::string entry);
    // The label of a button made by the scene helpers.
    static void BindLabel(engine::ui::Button& button, std::string table, std::string entry);
};

} // namespace Games::Common
