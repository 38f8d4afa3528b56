/*
 * Passes one line of text between two processes over a Unix-domain stream socket. The listening
 * side binds in Listen and then works only inside Poll, which accepts connections and lets Serve
 * collect bytes until a newline arrives. Serve then answers and calls receive_. The sending side
 * connects, writes the text with a newline and waits for that answer until its deadline. The owner
 * has to call Poll regularly, or senders run into their time-out and get Failed.
 */
#include "engine/platform/InstanceChannel.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace engine::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 8;
// Counted from the accept; bytes that trickle in do not extend it.
constexpr auto kConnectionLimit = std::chrono::seconds(5);
constexpr std::string_view kAnswer = "ok\n";

// Owns one file descriptor.
class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    // Gives the descriptor up without closing it, so the caller must close it or pass it to
    // another owner; the destructor then finds -1 and does nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string ErrorText() {
    return std::strerror(errno);
}

// The socket address of the file; none when its path is too long for one.
std::optional<sockaddr_un> AddressOf(const fs::path& file) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = file.string();
    // The path and its terminating zero must both fit: with Linux's 108 bytes, a path of 107
    // passes and one of 108 does not.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// The user id comes from the kernel, not from bytes the peer sends. A failed query counts as
// another user.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
    return peer.uid == ::geteuid();
}

// The time left is worked out again on each round, so signals that interrupt poll cannot stretch
// the wait. The cast cuts off fractions: with 0.4 ms left the result is 0 and the wait has failed.
// True can also mean a hang-up or an error on fd, which the caller's next send or recv brings out.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool WriteAll(int fd, std::string_view data, Clock::time_point deadline) {
    while (!data.empty()) {
        // MSG_NOSIGNAL makes a peer that has gone show up as an error; otherwise SIGPIPE would be
        // raised, which by default ends the process. After a short write the loop goes on with the
        // rest: 4 of 10 bytes sent leaves 6.
        const auto written = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (written > 0) {
            data.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        if (!WaitFor(fd, POLLOUT, deadline)) return false;
    }
    return true;
}

// Connected, or none with the reason in errno.
std::optional<UniqueFd> Connect(const sockaddr_un& address) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) return std::nullopt;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // Closing may change errno, and both callers tell their cases apart by it, so it is saved
        // and put back.
        const int reason = errno;
        ::close(fd.release());
        errno = reason;
        return std::nullopt;
    }
    // UniqueFd can be neither copied nor moved, so the optional builds its own from the released
    // descriptor.
    return std::optional<UniqueFd>(std::in_place, fd.release());
}

// Removes a socket file that nobody answers at; false when someone does, or the file is no socket.
bool ClearStaleSocket(const fs::path& file, const sockaddr_un& address) {
    struct stat info {};
    // lstat does not follow a symbolic link, so a link fails the socket test below. A missing file
    // is the ordinary first start and counts as cleared.
    if (::lstat(file.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISSOCK(info.st_mode)) {
        Log::Error("InstanceChannel: " + file.string() + " is there and is not a socket; not listening");
        return false;
    }
    // The test connection closes again at once; the listener sees it end without a line, and its
    // Serve drops it.
    if (Connect(address)) {
        Log::Info("InstanceChannel: another start answers at " + file.string() + "; not listening");
        return false;
    }
    // A refused connection means that no listener stands behind the file. Other errors do not show
    // that, so the file is left in place.
    if (errno != ECONNREFUSED) {
        Log::Error("InstanceChannel: cannot test " + file.string() + ": " + ErrorText());
        return false;
    }
    Log::Info("InstanceChannel: removing the socket file of a start that has ended");
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

} // namespace

// Takes over fd. Device and inode identify the file that was bound, so the destructor can tell it
// from a newer one under the same name.
InstanceChannel::InstanceChannel(int fd, fs::path file, Receive receive)
    : fd_(fd), file_(std::move(file)), receive_(std::move(receive)) {
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0) {
        device_ = info.st_dev;
        inode_ = info.st_ino;
    }
}

std::unique_ptr<InstanceChannel> InstanceChannel::Listen(const fs::path& socketFile, Receive receive) {
    const auto address = AddressOf(socketFile);
    if (!address) {
        Log::Error("InstanceChannel: the path " + socketFile.string() +
                   " is too long for a socket; not listening");
        return nullptr;
    }
    std::error_code error;
    fs::create_directories(socketFile.parent_path(), error);
    if (!ClearStaleSocket(socketFile, *address)) return nullptr;
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) {
        Log::Error("InstanceChannel: cannot make a socket: " + ErrorText());
        return nullptr;
    }
    // Made without any permission for others, so there is no moment in which they could connect.
    const mode_t previous = ::umask(0177);
    // bind creates the file with mode 0777 less the umask: 0777 & ~0177 is 0600.
    const int bound = ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    // Saved before a later call can overwrite errno. The umask holds for the whole process, so it
    // is put back whether bind succeeded or not.
    const int bindError = errno;
    ::umask(previous);
    if (bound != 0) {
        Log::Error("InstanceChannel: cannot listen at " + socketFile.string() + ": " +
                   std::strerror(bindError));
        return nullptr;
    }
    // From here on the file exists, so a failure must remove it as well as close the descriptor.
    if (::chmod(socketFile.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), kBacklog) != 0) {
        Log::Error("InstanceChannel: cannot listen at " + socketFile.string() + ": " + ErrorText());
        ::unlink(socketFile.c_str());
        return nullptr;
    }
    Log::Info("InstanceChannel: listening at " + socketFile.string());
    return std::unique_ptr<InstanceChannel>(
        new InstanceChannel(fd.release(), socketFile, std::move(receive)));
}

InstanceChannel::~InstanceChannel() {
    for (auto& connection : connections_)
        ::close(connection.fd);
    ::close(fd_);
    struct stat info {};
    if (::stat(file_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        ::unlink(file_.c_str());
}

// Serve only reports that a connection is finished; closing it is done here. receive_ runs inside
// this loop, so it must not call Poll or destroy the channel, as either would change connections_
// during the walk.
void InstanceChannel::Poll() {
    AcceptWaiting();
    std::erase_if(connections_, [this](Connection& connection) {
        if (!Serve(connection)) return false;
        ::close(connection.fd);
        return true;
    });
}

void InstanceChannel::AcceptWaiting() {
    for (;;) {
        // Goes on until no connection is waiting, which the non-blocking socket reports as EAGAIN.
        // An interrupted call also ends the round; the rest wait for the next Poll.
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                Log::Error("InstanceChannel: accept failed: " + ErrorText());
            return;
        }
        if (!PeerIsThisUser(fd)) {
            Log::Error("InstanceChannel: a connection from another user was refused");
            ::close(fd);
            continue;
        }
        connections_.push_back({fd, {}, Clock::now()});
    }
}

bool InstanceChannel::Serve(Connection& connection) {
    char buffer[4096];
    for (;;) {
        const auto got = ::recv(connection.fd, buffer, sizeof(buffer), 0);
        if (got > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(got));
            if (connection.received.size() > kMaxMessageBytes) {
                Log::Error("InstanceChannel: a message longer than the limit was dropped");
                return true;
            }
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        // The sender closed before the line ended: nothing complete to deliver.
        if (connection.received.find('\n') == std::string::npos) return true;
        // A line that was complete before the close is still delivered below.
        break;
    }
    const auto end = connection.received.find('\n');
    if (end == std::string::npos) {
        if (Clock::now() - connection.since < kConnectionLimit) return false;
        Log::Error("InstanceChannel: a connection sent no complete line in time and was dropped");
        return true;
    }
    // The text may be a link with an account in it: it is handed on, never logged.
    Log::Info("InstanceChannel: received a message from another start");
    // Answered before receive_ runs, so Delivered tells the sender that the text arrived, not that
    // it was handled. The result is ignored: the text is passed on even if the sender has gone.
    WriteAll(connection.fd, kAnswer, Clock::now() + std::chrono::milliseconds(200));
    // Bytes after the first newline are cut off, so one connection delivers at most one message.
    if (receive_) receive_(connection.received.substr(0, end));
    return true;
}

InstanceChannel::SendResult InstanceChannel::Send(const fs::path& socketFile, std::string_view text,
                                                  std::chrono::milliseconds timeout) {
    const auto address = AddressOf(socketFile);
    if (!address) return SendResult::NoInstance;
    // The newline added below counts towards the listener's limit: 65535 characters make 65536
    // bytes, which Serve still accepts.
    if (text.find('\n') != std::string_view::npos || text.size() >= kMaxMessageBytes) {
        Log::Error("InstanceChannel: the text cannot be sent (a line break, or too long)");
        return SendResult::Failed;
    }
    auto fd = Connect(*address);
    // NoInstance is kept for a missing file or one without a listener; other errors, such as a
    // denied permission, are Failed.
    if (!fd) return errno == ENOENT || errno == ECONNREFUSED ? SendResult::NoInstance : SendResult::Failed;
    if (!PeerIsThisUser(fd->get())) {
        Log::Error("InstanceChannel: the socket at " + socketFile.string() + " belongs to another user");
        return SendResult::Failed;
    }
    // One deadline covers both the writing and the wait for the answer.
    const auto deadline = Clock::now() + timeout;
    if (!WriteAll(fd->get(), std::string(text) + "\n", deadline)) return SendResult::Failed;
    std::string answer;
    while (answer.find('\n') == std::string::npos) {
        if (!WaitFor(fd->get(), POLLIN, deadline)) return SendResult::Failed;
        char buffer[16];
        const auto got = ::recv(fd->get(), buffer, sizeof(buffer), 0);
        if (got <= 0) return SendResult::Failed;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer == kAnswer ? SendResult::Delivered : SendResult::Failed;
}

} // namespace engine::platform
