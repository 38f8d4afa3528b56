#pragma once

namespace support {

// cpp-httplib always writes a reply once a handler returns, so a handler that must drop the
// connection shuts the server's socket down underneath it.
class ConnectionCloser {
public:
    // Shuts down this process's socket whose local and peer ports are the given ones.
    static bool Close(int localPort, int peerPort);

private:
    static int PortOf(int fd, bool peer);
};

} // namespace support
