#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Utf8Bom.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kNoCrash = -1;
// Writes that still go through before the simulated crash; kCrashed once it happened.
constexpr int kCrashed = -2;

std::atomic<int>& WritesBeforeCrash() {
    static std::atomic<int> writes{kNoCrash};
    return writes;
}

bool CrashedEarlier() {
    return WritesBeforeCrash().load() == kCrashed;
}

// Counts a write down towards the simulated crash; true when this write is the one cut off.
bool CrashesNow() {
    auto& writes = WritesBeforeCrash();
    int left = writes.load();
    while (left >= 0) {
        if (writes.compare_exchange_weak(left, left == 0 ? kCrashed : left - 1)) return left == 0;
    }
    return false;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// Unique per process and call, so concurrent writers of one file never share a temporary.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string() + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter.fetch_add(1)) + ".tmp";
    return path.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id of "<file>.<pid>-<n>.tmp", the names TemporaryPathFor makes.
std::optional<long> WriterOfTemporary(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const auto tag = name.substr(dot + 1);
    const auto dash = tag.find('-');
    if (dash == std::string_view::npos || !AllDigits(tag.substr(0, dash)) || !AllDigits(tag.substr(dash + 1)))
        return std::nullopt;
    long pid = 0;
    const auto digits = tag.substr(0, dash);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), pid).ec != std::errc())
        return std::nullopt;
    return pid;
}

// Another app still running on the same folder may be in the middle of that write.
bool WriterIsGone(long pid) {
    if (pid == ::getpid()) return true;
    return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }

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

// head, then bytes, in one call when the system takes them at once.
bool WriteAll(int fd, std::string_view head, std::string_view bytes) {
    while (!head.empty()) {
        iovec parts[2] = {{const_cast<char*>(head.data()), head.size()},
                          {const_cast<char*>(bytes.data()), bytes.size()}};
        const ssize_t written = ::writev(fd, parts, 2);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        const auto count = static_cast<std::size_t>(written);
        if (count < head.size()) {
            head.remove_prefix(count);
            continue;
        }
        bytes.remove_prefix(count - head.size());
        head = {};
    }
    return WriteAll(fd, bytes);
}

bool CreateAndWrite(FileDescriptor& file, const std::filesystem::path& temporary, std::string_view head,
                    std::string_view bytes, std::string& failure) {
    if (!file.IsOpen()) {
        failure = "cannot create " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    if (!WriteAll(file.Get(), head, bytes)) {
        failure = "cannot write " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

bool SyncAndClose(FileDescriptor& file, const std::filesystem::path& temporary, std::string& failure) {
    if (::fsync(file.Get()) != 0) {
        failure = "cannot write " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    if (!file.Close()) {
        failure = "cannot close " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    return true;
}

// Starts putting the data on the disk without waiting, so that the syncs after it find it under way
// and one journal commit carries several files.
void StartWriteBack([[maybe_unused]] const FileDescriptor& file) {
#ifdef __linux__
    ::sync_file_range(file.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

// One file of a WriteEach on its way: its temporary is open until synced.
struct PendingWrite {
    const AtomicFile::Content* content;
    std::filesystem::path temporary;
    FileDescriptor file{-1};
    bool ok = true;
};

// Makes a new name durable; a folder that cannot be synced is not worth failing the write.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) ::fsync(directory.Get());
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    return Write(path, {}, bytes);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view head, std::string_view bytes) {
    const Content content{path, head, bytes};
    return WriteEach({&content, 1}).front();
}

std::vector<bool> AtomicFile::WriteEach(std::span<const Content> files) {
    std::vector<PendingWrite> pending;
    pending.reserve(files.size());
    const auto fail = [](PendingWrite& write, const std::string& failure) {
        std::error_code ignored;
        if (!write.temporary.empty()) std::filesystem::remove(write.temporary, ignored);
        Log::Error("AtomicFile: " + failure);
        write.ok = false;
    };
    for (const auto& content : files) {
        auto& write = pending.emplace_back(PendingWrite{&content, {}});
        std::error_code error;
        const auto folder = content.path.parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        if (error) {
            fail(write, "cannot create folder " + folder.string() + ": " + error.message());
            continue;
        }
        // A process that died writes nothing more.
        if (CrashedEarlier()) {
            write.ok = false;
            continue;
        }
        write.temporary = TemporaryPathFor(content.path);
        write.file =
            FileDescriptor(::open(write.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        std::string failure;
        if (!CreateAndWrite(write.file, write.temporary, content.head, content.bytes, failure))
            fail(write, failure);
        else if (&write != &pending.front())
            StartWriteBack(write.file);
    }
    for (auto& write : pending) {
        std::string failure;
        if (write.ok && !SyncAndClose(write.file, write.temporary, failure)) fail(write, failure);
    }
    // A file that replaces another needs no folder sync: should the rename not outlive a power loss,
    // the old whole file is still there. A new one (a session record) must not vanish.
    std::set<std::filesystem::path> foldersWithNewNames;
    std::vector<bool> written;
    written.reserve(pending.size());
    for (auto& write : pending) {
        const auto& path = write.content->path;
        // A simulated death leaves this temporary and those after it, as a real one would.
        if (write.ok && (CrashedEarlier() || CrashesNow())) {
            Log::Error("AtomicFile: simulated crash before replacing " + path.string());
            write.ok = false;
        }
        if (write.ok) {
            std::error_code error;
            const bool replaces = std::filesystem::exists(path, error);
            if (::rename(write.temporary.c_str(), path.c_str()) != 0)
                fail(write, "cannot replace " + path.string() + ": " + ErrnoText());
            else if (!replaces)
                foldersWithNewNames.insert(path.parent_path());
        }
        written.push_back(write.ok);
    }
    for (const auto& folder : foldersWithNewNames)
        SyncFolder(folder);
    return written;
}

bool AtomicFile::WriteTextWithBom(const std::filesystem::path& path, std::string_view text) {
    return Write(path, Utf8Bom::kBytes, text);
}

namespace {

bool ReadFully(int fd, char* into, std::size_t size, off_t offset, std::size_t& got) {
    got = 0;
    while (got < size) {
        const ssize_t read = ::pread(fd, into + got, size - got, offset + static_cast<off_t>(got));
        if (read == 0) return true;
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return false;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// The whole file from offset on, read straight into the text: reports grow with the history, and a
// copy through a buffer, or a move to drop a mark, costs as much as the reading.
std::optional<std::string> ReadFileFrom(const std::filesystem::path& path, int fd, off_t offset) {
    struct stat status {};
    const off_t size = ::fstat(fd, &status) == 0 ? status.st_size : 0;
    std::string content(size > offset ? static_cast<std::size_t>(size - offset) : 0, '\0');
    std::size_t got = 0;
    bool ok = ReadFully(fd, content.data(), content.size(), offset, got);
    content.resize(got);
    // A file that grew meanwhile is read to its end.
    char more[1 << 12];
    while (ok && got == content.size()) {
        std::size_t extra = 0;
        ok = ReadFully(fd, more, sizeof more, offset + static_cast<off_t>(content.size()), extra);
        if (extra == 0) break;
        content.append(more, extra);
        got = content.size();
    }
    if (!ok) {
        Log::Error("AtomicFile: cannot read " + path.string());
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, bool dropBom) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        Log::Error("AtomicFile: cannot open " + path.string());
        return std::nullopt;
    }
    off_t offset = 0;
    if (dropBom) {
        char head[Utf8Bom::kBytes.size()];
        std::size_t got = 0;
        if (ReadFully(file.Get(), head, sizeof head, 0, got) && Utf8Bom::StartsWith({head, got}))
            offset = static_cast<off_t>(got);
    }
    return ReadFileFrom(path, file.Get(), offset);
}

} // namespace

std::optional<std::string> AtomicFile::ReadBytes(const std::filesystem::path& path) {
    return ReadFile(path, false);
}

std::optional<std::string> AtomicFile::ReadText(const std::filesystem::path& path) {
    return ReadFile(path, true);
}

int AtomicFile::RemoveInterruptedWrites(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return 0;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const auto writer = WriterOfTemporary(it->path().filename().string());
        if (!writer || !WriterIsGone(*writer)) continue;
        if (std::filesystem::remove(it->path(), fileError)) {
            ++removed;
            Log::Info("AtomicFile: removed " + it->path().string() + ", left by an interrupted write");
        }
    }
    return removed;
}

void AtomicFile::SimulateCrashBeforeRename(bool crash) {
    WritesBeforeCrash() = crash ? 0 : kNoCrash;
}

void AtomicFile::SimulateCrashAfter(int writes) {
    WritesBeforeCrash() = writes < 0 ? kNoCrash : writes;
}

int AtomicFile::WritesBeforeSimulatedCrash() {
    return WritesBeforeCrash().load();
}

} // namespace engine
