#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine::platform {

// A Unix-domain socket through which a later start of the program hands one line of text to the
// start that is already running (the desktop's way of passing on a link). Only the same user gets
// through: the socket file is made with mode 0600 and each peer's user id is checked, on both ends.
// A socket file left behind by a start that was killed is noticed (nobody answers) and replaced.
class InstanceChannel {
public:
    using Receive = std::function<void(std::string text)>;
    enum class SendResult { Delivered, NoInstance, Failed };

    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kSendTimeout{2000};

    // Listens at socketFile; null (logged) when another start answers there or the socket cannot be made.
    static std::unique_ptr<InstanceChannel> Listen(const std::filesystem::path& socketFile, Receive receive);
    // Hands text to the start listening at socketFile and waits for its answer.
    static SendResult Send(const std::filesystem::path& socketFile, std::string_view text,
                           std::chrono::milliseconds timeout = kSendTimeout);

    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;
    // Closes the socket and removes its file, unless another start has put its own there since.
    ~InstanceChannel();

    // Accepts waiting connections and delivers every complete message; never blocks.
    void Poll();

private:
    struct Connection {
        int fd = -1;
        std::string received;
        std::chrono::steady_clock::time_point since;
    };

    InstanceChannel(int fd, std::filesystem::path file, Receive receive);
    void AcceptWaiting();
    // True once the connection is done with (answered or dropped).
    bool Serve(Connection& connection);

    int fd_ = -1;
    std::filesystem::path file_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    Receive receive_;
    std::vector<Connection> connections_;
};

} // namespace engine::platform
