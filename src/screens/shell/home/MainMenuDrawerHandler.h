#pragma once

#include "screens/shell/home/IMainMenuDrawer.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class SlideMenu;
}

namespace MainApplication::MainMenu::V2 {

// The home's side drawer, the component of "MainMenuDrawerGroup": opens and closes its slide-in menu.
// Its two events are for designers; it never raises them.
class MainMenuDrawerHandler : public engine::ComponentT<MainMenuDrawerHandler>, public IMainMenuDrawer {
public:
    engine::DesignEvent<> _OnOpenInvoke;
    engine::DesignEvent<> _OnCloseInvoke;
    engine::Ref<engine::ui::SlideMenu> sideMenu;

    engine::DesignEvent<>& OnOpenInvoke() override { return _OnOpenInvoke; }
    void SetOnOpenInvoke(const engine::DesignEvent<>& value) override { _OnOpenInvoke = value; }
    engine::DesignEvent<>& OnCloseInvoke() { return _OnCloseInvoke; }
    void SetOnCloseInvoke(const engine::DesignEvent<>& value) { _OnCloseInvoke = value; }

    [[nodiscard]] bool IsSideMenuClose() const override;
    void Open() override;
    void Close() override;
};

} // namespace MainApplication::MainMenu::V2
