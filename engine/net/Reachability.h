#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// How the device reaches the network, from the interfaces that are up, unless overridden
// (offline mode, settings, tests).
class Reachability {
public:
    // One address of an interface, as the system lists them.
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        // An IPv4 or IPv6 address other than an IPv6 link-local one, which every interface gets itself.
        bool routableAddress = false;
    };

    [[nodiscard]] static NetworkReachability Current();
    static void SetOverride(std::optional<NetworkReachability> reachability);
    [[nodiscard]] static std::optional<NetworkReachability> Override();

    // A local-area interface wins over a mobile-data one (wwan, rmnet, ccmni, wwp names).
    [[nodiscard]] static NetworkReachability FromInterfaces(const std::vector<Interface>& interfaces);
    [[nodiscard]] static std::vector<Interface> ReadInterfaces();

private:
    static bool IsCarrierName(const std::string& name);
};

} // namespace engine::net
