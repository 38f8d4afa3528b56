#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Utf8Bom.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::atomic<bool>& CrashBeforeRename() {
    static std::atomic<bool> crash{false};
    return crash;
}

std::string ErrnoText() { return std::strerror(errno); }

// Unique per process and call, so concurrent writers of one file never share a temporary.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string() + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter.fetch_add(1)) + ".tmp";
    return path.parent_path() / name;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
    [[nodiscard]] int Get() const { return fd_; }
    bool Close() {
        if (fd_ < 0) return true;
        int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::filesystem::path& temporary, std::string_view head, std::string_view bytes,
                  std::string& failure) {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        failure = "cannot create " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    if (!WriteAll(file.Get(), head) || !WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0) {
        failure = "cannot write " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    if (!file.Close()) {
        failure = "cannot close " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Makes a new name durable; a folder that cannot be synced is not worth failing the write.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) ::fsync(directory.Get());
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) { return Write(path, {}, bytes); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view head, std::string_view bytes) {
    std::error_code error;
    auto folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("AtomicFile: cannot create folder " + folder.string() + ": " + error.message());
        return false;
    }
    auto temporary = TemporaryPathFor(path);
    std::string failure;
    if (!WriteAndSync(temporary, head, bytes, failure)) {
        std::filesystem::remove(temporary, error);
        Log::Error("AtomicFile: " + failure);
        return false;
    }
    if (CrashBeforeRename()) {
        Log::Error("AtomicFile: simulated crash before replacing " + path.string());
        return false;
    }
    // A file that replaces another needs no folder sync: should the rename not outlive a power loss,
    // the old whole file is still there. A new one (a session record) must not vanish.
    const bool replaces = std::filesystem::exists(path, error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("AtomicFile: cannot replace " + path.string() + ": " + ErrnoText());
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (!replaces) SyncFolder(folder);
    return true;
}

bool AtomicFile::WriteTextWithBom(const std::filesystem::path& path, std::string_view text) {
    return Write(path, Utf8Bom::kBytes, text);
}

std::optional<std::string> AtomicFile::ReadBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        Log::Error("AtomicFile: cannot open " + path.string());
        return std::nullopt;
    }
    // Read straight into the text: reports grow with the history, and a copy through a stream doubles
    // the memory and the time.
    std::string content;
    struct stat status {};
    if (::fstat(file.Get(), &status) == 0 && status.st_size > 0) content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0) return content;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Error("AtomicFile: cannot read " + path.string());
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> AtomicFile::ReadText(const std::filesystem::path& path) {
    auto bytes = ReadBytes(path);
    if (bytes && Utf8Bom::StartsWith(*bytes)) bytes->erase(0, Utf8Bom::kBytes.size());
    return bytes;
}

void AtomicFile::SimulateCrashBeforeRename(bool crash) { CrashBeforeRename() = crash; }

} // namespace engine
