#pragma once

namespace Games::Common {

// The way out of a game or guide that cannot go on: "Root" loaded as the only scene, which restarts
// the start-up chain. The load belongs to no routine, so unloading the scene that asked for it (a
// scene switch still under way, say) cannot hold it back.
class RootReturn {
public:
    static void Go();
};

} // namespace Games::Common
