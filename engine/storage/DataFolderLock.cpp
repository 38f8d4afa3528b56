/*
 * Takes an exclusive flock on the folder's own descriptor and returns an object that owns that
 * descriptor. Take makes, opens and locks the folder in that order, and a failure at any step
 * returns no lock.
 */
#include "engine/storage/DataFolderLock.h"

#include "engine/core/Log.h"
#include "engine/storage/PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::Taken DataFolderLock::Take(const std::filesystem::path& folder) {
    std::error_code error;
    if (!PrivateFolder::Create(folder, error)) {
        Log::Error("DataFolderLock: cannot make " + folder.string() + ": " + error.message());
        return {};
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("DataFolderLock: cannot open " + folder.string() + ": " + std::strerror(errno));
        return {};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The close may overwrite errno, so the cause is kept first.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return {nullptr, true};
        Log::Error("DataFolderLock: cannot lock " + folder.string() + ": " + std::strerror(cause));
        return {};
    }
    return {std::make_unique<DataFolderLock>(Key{}, fd), false};
}

// Closing the descriptor is what gives the lock up; there is no separate unlock.
DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

} // namespace engine
