#pragma once

#include "services/kit/SceneText.h"

#include "engine/ui/UiBuilder.h"

// The parts both forms of the home share: the header bar (drawer button, player name, version) and the
// "MainMenu" table their texts come from.
struct HomeHeader {
    static constexpr Kit::SceneText kText{"MainMenu"};

    engine::ui::Button* buttonDrawer = nullptr;
    engine::ui::Text* textUserInformation = nullptr;
    engine::ui::Text* textVersionDetail = nullptr;

    static HomeHeader Build(engine::ui::UiParent canvas);
};
