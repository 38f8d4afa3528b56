#include "engine/storage/AtomicFile.h"

#include "engine/core/Log.h"
#include "engine/storage/PrivateFolder.h"
#include "engine/storage/Utf8Bom.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kNoCrash = -1;
// Steps that still go through before the simulated crash; kCrashed once it happened.
constexpr int kCrashed = -2;

std::atomic<int>& StepsBeforeCrash() {
    static std::atomic<int> steps{kNoCrash};
    return steps;
}

std::atomic<long>& Syncs() {
    static std::atomic<long> syncs{0};
    return syncs;
}

std::atomic<int>& Finished() {
    static std::atomic<int> finished{0};
    return finished;
}

bool CrashedEarlier() {
    return StepsBeforeCrash().load() == kCrashed;
}

// Counts a step on the disk down towards the simulated crash; false when the process is "dead" and the
// step must not happen.
bool StepGoesThrough() {
    auto& steps = StepsBeforeCrash();
    int left = steps.load();
    while (left >= 0) {
        if (steps.compare_exchange_weak(left, left == 0 ? kCrashed : left - 1)) return left != 0;
    }
    return left != kCrashed;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

unsigned NextTemporaryNumber() {
    static std::atomic<unsigned> counter{0};
    return counter.fetch_add(1);
}

// Unique per process and call, so concurrent writers of one file never share a temporary; a commit's
// files share the number and add their place in it.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path, unsigned number,
                                       std::optional<std::size_t> placeInCommit) {
    auto name = path.filename().string();
    name += '.';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(number);
    if (placeInCommit) {
        name += '-';
        name += std::to_string(*placeInCommit);
    }
    name += ".tmp";
    return path.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A temporary as TemporaryPathFor names it: "<file>.<pid>-<n>.tmp", or "<file>.<pid>-<n>-<i>.tmp" for
// the i-th file of a commit.
struct Temporary {
    std::string target;
    long pid = 0;
    std::string write; // "<pid>-<n>": the write or commit it belongs to
    std::optional<long> placeInCommit;
};

std::optional<long> NumberOf(std::string_view digits) {
    long number = 0;
    if (!AllDigits(digits) ||
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

std::optional<Temporary> ParseTemporary(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const auto tag = name.substr(dot + 1);
    const auto dash = tag.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto pid = NumberOf(tag.substr(0, dash));
    auto rest = tag.substr(dash + 1);
    std::optional<long> place;
    if (const auto second = rest.find('-'); second != std::string_view::npos) {
        place = NumberOf(rest.substr(second + 1));
        if (!place) return std::nullopt;
        rest = rest.substr(0, second);
    }
    if (!pid || !NumberOf(rest)) return std::nullopt;
    return Temporary{std::string(name.substr(0, dot)), *pid,
                     std::string(tag.substr(0, dash + 1 + rest.size())), place};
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
    ++Syncs();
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

// Renames without replacing: fails with EEXIST when the name is taken.
int RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system without it: a hard link fails on a taken name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    ::unlink(from.c_str());
    return 0;
}

// One file of a batch on its way: its temporary is open until synced.
struct PendingWrite {
    const AtomicFile::Content* content;
    std::filesystem::path temporary;
    FileDescriptor file{-1};
    bool ok = true;
};

void Discard(PendingWrite& write, const std::string& failure) {
    std::error_code ignored;
    if (!write.temporary.empty()) std::filesystem::remove(write.temporary, ignored);
    if (!failure.empty()) Log::Error("AtomicFile: " + failure);
    write.ok = false;
}

// Writes every temporary whole (commit: named as a commit's files) and syncs it; the first sync waits
// for the data that the others started putting on the disk.
std::vector<PendingWrite> WriteTemporaries(std::span<const AtomicFile::Content> files, bool commit) {
    std::vector<PendingWrite> pending;
    pending.reserve(files.size());
    const unsigned number = NextTemporaryNumber();
    for (const auto& content : files) {
        const auto place = static_cast<std::size_t>(&content - files.data());
        auto& write = pending.emplace_back(PendingWrite{&content, {}});
        std::error_code error;
        const auto folder = content.path.parent_path();
        if (!PrivateFolder::Create(folder, error)) {
            Discard(write, "cannot create folder " + folder.string() + ": " + error.message());
            continue;
        }
        // A process that died writes nothing more.
        if (!StepGoesThrough()) {
            write.ok = false;
            continue;
        }
        write.temporary = TemporaryPathFor(content.path, commit ? number : NextTemporaryNumber(),
                                           commit ? std::optional(place) : std::nullopt);
        write.file =
            FileDescriptor(::open(write.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        std::string failure;
        if (!CreateAndWrite(write.file, write.temporary, content.head, content.bytes, failure))
            Discard(write, failure);
        else if (&write != &pending.front())
            StartWriteBack(write.file);
    }
    for (auto& write : pending) {
        if (!write.ok) continue;
        if (!StepGoesThrough()) {
            write.ok = false;
            continue;
        }
        std::string failure;
        if (!SyncAndClose(write.file, write.temporary, failure)) Discard(write, failure);
    }
    return pending;
}

// Puts a synced temporary in place; a simulated death leaves it, as a real one would.
bool PutInPlace(PendingWrite& write, bool mustBeNew) {
    if (!write.ok) return false;
    const auto& path = write.content->path;
    if (!StepGoesThrough()) {
        Log::Error("AtomicFile: simulated crash before replacing " + path.string());
        write.ok = false;
        return false;
    }
    const int renamed =
        mustBeNew ? RenameNew(write.temporary, path) : ::rename(write.temporary.c_str(), path.c_str());
    if (renamed != 0) {
        Discard(write, (mustBeNew && errno == EEXIST ? "will not replace " : "cannot replace ") +
                           path.string() + ": " + ErrnoText());
        return false;
    }
    return true;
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
    auto pending = WriteTemporaries(files, false);
    std::vector<bool> written;
    written.reserve(pending.size());
    for (auto& write : pending)
        written.push_back(PutInPlace(write, false));
    return written;
}

std::vector<bool> AtomicFile::Commit(std::span<const Content> files) {
    std::vector<bool> landed(files.size(), false);
    if (files.empty()) return landed;
    // A later file that cannot be written (a folder in its place, or in the way of its folder; no room)
    // is left out, logged, and the others still land together. A folder in its place could not be
    // replaced once the commit is made, so it is looked for first.
    std::vector<Content> kept{files.front()};
    std::vector<std::size_t> placeOf{0};
    for (std::size_t i = 1; i < files.size(); ++i) {
        std::error_code error;
        if (std::filesystem::is_directory(files[i].path, error)) {
            Log::Error("AtomicFile: a folder is in the way of " + files[i].path.string() +
                       "; it is not written");
            continue;
        }
        kept.push_back(files[i]);
        placeOf.push_back(i);
    }
    auto pending = WriteTemporaries(kept, true);
    // The first file's temporary goes last, so a commit cut off while giving up is never taken for done.
    const auto giveUp = [&] {
        for (auto it = pending.rbegin(); it != pending.rend(); ++it)
            if (it->ok && !CrashedEarlier()) Discard(*it, "");
        return landed;
    };
    // A process that died meanwhile commits nothing; without the first file there is nothing to commit.
    if (CrashedEarlier() || !pending.front().ok) {
        if (!CrashedEarlier())
            Log::Error("AtomicFile: nothing of " + kept.front().path.string() + " and its files was changed");
        return giveUp();
    }
    if (!PutInPlace(pending.front(), true)) return giveUp();
    landed[0] = true;
    for (std::size_t i = 1; i < pending.size(); ++i)
        landed[placeOf[i]] = PutInPlace(pending[i], false);
    return landed;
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

namespace {

struct FoundTemporary {
    std::filesystem::path path;
    Temporary name;
};

void RemoveTemporary(const FoundTemporary& temporary, int& removed) {
    std::error_code error;
    if (std::filesystem::remove(temporary.path, error)) {
        ++removed;
        Log::Info("AtomicFile: removed " + temporary.path.string() + ", left by an interrupted write");
    }
}

// A commit whose first file is in place (its temporary gone) is finished; any other is undone, its
// first temporary last, so that a start cut off meanwhile decides the same the next time.
void SettleCommit(std::vector<FoundTemporary>& files, int& removed) {
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return *a.name.placeInCommit > *b.name.placeInCommit; });
    const bool committed = files.back().name.placeInCommit != 0;
    for (const auto& file : files) {
        if (!committed) {
            RemoveTemporary(file, removed);
            continue;
        }
        const auto target = file.path.parent_path() / file.name.target;
        std::error_code error;
        std::filesystem::rename(file.path, target, error);
        if (error) {
            Log::Error("AtomicFile: cannot finish the interrupted write of " + target.string() + ": " +
                       error.message());
            continue;
        }
        ++Finished();
        Log::Info("AtomicFile: put " + target.string() + " in place, finishing an interrupted save");
    }
}

} // namespace

int AtomicFile::RemoveInterruptedWrites(const std::filesystem::path& folder) {
    Finished() = 0;
    int removed = 0;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return 0;
    std::map<std::string, std::vector<FoundTemporary>> commits;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        auto name = ParseTemporary(it->path().filename().string());
        if (!name || !WriterIsGone(name->pid)) continue;
        FoundTemporary found{it->path(), std::move(*name)};
        if (found.name.placeInCommit)
            commits[found.name.write].push_back(std::move(found));
        else
            RemoveTemporary(found, removed);
    }
    for (auto& [write, files] : commits)
        SettleCommit(files, removed);
    return removed;
}

int AtomicFile::FinishedCommits() {
    return Finished().load();
}

long AtomicFile::SyncsDone() {
    return Syncs().load();
}

void AtomicFile::SimulateCrashAfter(int steps) {
    StepsBeforeCrash() = steps < 0 ? kNoCrash : steps;
}

int AtomicFile::StepsBeforeSimulatedCrash() {
    return StepsBeforeCrash().load();
}

} // namespace engine
