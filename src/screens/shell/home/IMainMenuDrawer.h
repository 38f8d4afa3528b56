#pragma once

#include "engine/core/Event.h"

namespace MainApplication::MainMenu {

// The side drawer of a home screen, as the home and the player list see it.
class IMainMenuDrawer {
public:
    virtual ~IMainMenuDrawer() = default;

    virtual engine::DesignEvent<>& OnOpenInvoke() = 0;
    virtual void SetOnOpenInvoke(const engine::DesignEvent<>& value) = 0;
    [[nodiscard]] virtual bool IsSideMenuClose() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

} // namespace MainApplication::MainMenu
