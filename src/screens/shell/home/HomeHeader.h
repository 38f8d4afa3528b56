#pragma once

#include "engine/ui/UiBuilder.h"

#include <string>

// The parts both forms of the home share: the header bar (drawer button, player name, version) and a
// button labelled from the "MainMenu" table.
struct HomeHeader {
    engine::ui::Button* buttonDrawer = nullptr;
    engine::ui::Text* textUserInformation = nullptr;
    engine::ui::Text* textVersionDetail = nullptr;

    static HomeHeader Build(engine::ui::UiParent canvas);
    static engine::ui::Button& LocalizedButton(engine::ui::UiParent parent, std::string name, const char* entry,
                                               engine::ui::Box box);
};
