#pragma once

#include "engine/core/ComponentT.h"

namespace Common::ButtonEvents {

// Opens the player editor for a new player.
class UserCreateButtonEvent : public engine::ComponentT<UserCreateButtonEvent> {
public:
    void OnButtonNewUserClicked();
};

} // namespace Common::ButtonEvents
