/*
 * Checks how a list of network interfaces becomes one reachability value, and that an override
 * takes precedence over what the machine reports. The first test feeds hand-made interfaces to
 * FromInterfaces, while the others also read the real ones. The override is static state, so the
 * test that sets it clears it before it ends.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::net::NetworkReachability;
using engine::net::Reachability;
using Interface = engine::net::Reachability::Interface;

namespace {

// Builds an interface that counts as connected, so that each case has to spoil only the one flag
// it is about.
Interface Up(std::string name, bool routable = true) {
    return {
        .name = std::move(name), .up = true, .running = true, .loopback = false, .routableAddress = routable};
}

} // namespace

TEST(Reachability, ClassifiesTheInterfacesThatAreUp) {
    auto loopback = Up("lo");
    loopback.loopback = true;
    auto down = Up("eth0");
    down.up = false;
    auto noCarrier = Up("docker0");
    noCarrier.running = false;
    // The rows differ in nothing but the name where the kind matters: wwan0 and rmnet_data0 mean
    // carrier data, eth0 and wlan0 a local network. The mixed row lists mobile data first and
    // still expects the local network, so the first match must not decide.
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    } cases[] = {
        {"none", {}, NetworkReachability::NotReachable},
        {"loopback only", {loopback}, NetworkReachability::NotReachable},
        {"down or without carrier", {down, noCarrier}, NetworkReachability::NotReachable},
        {"link-local address only", {Up("eth0", false)}, NetworkReachability::NotReachable},
        {"ethernet", {loopback, Up("eth0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"wifi", {Up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {"mobile data",
         {loopback, Up("wwan0"), Up("rmnet_data0")},
         NetworkReachability::ReachableViaCarrierDataNetwork},
        {"mobile data and wifi",
         {Up("wwan0"), Up("wlan0")},
         NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
    }
}

TEST(Reachability, OverrideWinsUntilCleared) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);

    // An empty optional removes the override, after which Current goes back to classifying a fresh
    // reading.
    Reachability::SetOverride(std::nullopt);
    EXPECT_FALSE(Reachability::Override().has_value());
    EXPECT_EQ(Reachability::Current(), Reachability::FromInterfaces(Reachability::ReadInterfaces()));
}

TEST(Reachability, ReadsTheLoopbackInterface) {
    auto interfaces = Reachability::ReadInterfaces();
    // Loopback is read with a routable address, so it is the loopback flag alone that keeps it
    // from counting as a connection.
    auto isLoopback = [](const Interface& i) { return i.loopback && i.up && i.routableAddress; };
    EXPECT_TRUE(std::ranges::any_of(interfaces, isLoopback));
}
