#pragma once

namespace Games::Common::System {

// A marker for what a system bar lends its rule manager beyond the bar itself (a hit counter, say).
class IComponent {
public:
    virtual ~IComponent() = default;
};

} // namespace Games::Common::System
