/*
 * Finds a connection by its pair of ports among the process's open descriptors and shuts it down.
 * Close lists the descriptors afresh on each call and asks PortOf for both ends of each one.
 * PortOf answers -1 for a descriptor that is no IP socket or has no peer, so those never match a
 * real port pair.
 */
#include "support/ConnectionCloser.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace support {

int ConnectionCloser::PortOf(int fd, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(fd, raw, &length) : getsockname(fd, raw, &length)) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

bool ConnectionCloser::Close(int localPort, int peerPort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        // Both ports are needed: connections accepted by one server share its local port, and a
        // client socket in this process has the two swapped.
        if (PortOf(fd, false) == localPort && PortOf(fd, true) == peerPort)
            return shutdown(fd, SHUT_RDWR) == 0;
    }
    return false;
}

} // namespace support
