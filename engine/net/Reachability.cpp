/*
 * Works out how the device is connected from the list of its network interfaces. Current returns
 * the override if one is set; otherwise it passes a fresh getifaddrs snapshot to FromInterfaces,
 * which makes no system call and so also works on a hand-made list. Nothing is cached, so a call
 * without an override reads the interfaces again.
 */
#include "engine/net/Reachability.h"

#include "engine/core/Log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine::net {
namespace {

std::optional<NetworkReachability>& OverrideSlot() {
    static std::optional<NetworkReachability> slot;
    return slot;
}

bool IsRoutable(const sockaddr* address) {
    // getifaddrs may list an entry without an address, such as a tunnel that has none set.
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LINKLOCAL(&ipv6);
}

} // namespace

NetworkReachability Reachability::Current() {
    if (auto forced = Override()) return *forced;
    return FromInterfaces(ReadInterfaces());
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) {
    OverrideSlot() = reachability;
}

std::optional<NetworkReachability> Reachability::Override() {
    return OverrideSlot();
}

bool Reachability::IsCarrierName(const std::string& name) {
    static constexpr std::array<std::string_view, 4> kPrefixes{"wwan", "rmnet", "ccmni", "wwp"};
    for (auto prefix : kPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

NetworkReachability Reachability::FromInterfaces(const std::vector<Interface>& interfaces) {
    bool carrier = false;
    for (const auto& interface : interfaces) {
        // Each entry is one address, so an interface may come up several times, and one passing
        // entry is enough.
        if (!interface.up || !interface.running || interface.loopback || !interface.routableAddress) continue;
        // A local-area interface decides at once, while a carrier one is only remembered because a
        // later entry may still win: rmnet0 followed by wlan0 gives the local-area result.
        if (!IsCarrierName(interface.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<Reachability::Interface> Reachability::ReadInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Error(std::string("Reachability: getifaddrs failed: ") + std::strerror(errno));
        return interfaces;
    }
    // Frees the list on every way out, also when push_back throws.
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, &freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        interfaces.push_back({.name = entry->ifa_name ? entry->ifa_name : "",
                              .up = (entry->ifa_flags & IFF_UP) != 0,
                              .running = (entry->ifa_flags & IFF_RUNNING) != 0,
                              .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
                              .routableAddress = IsRoutable(entry->ifa_addr)});
    }
    return interfaces;
}

} // namespace engine::net
