#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// An exclusive lock on a data folder for as long as the object lives, so that one app at a time reads
// and rewrites its files. Held on the folder itself (flock), so it goes with the process that held
// it, even one that was killed.
class DataFolderLock {
public:
    struct Taken {
        std::unique_ptr<DataFolderLock> lock;
        // No lock because another process holds it (else the folder could not be made or opened, logged).
        bool heldElsewhere = false;
    };
    // Makes the folder (0700) when missing.
    static Taken Take(const std::filesystem::path& folder);

    class Key {
        friend class DataFolderLock;
        Key() = default;
    };
    DataFolderLock(Key, int fd) : fd_(fd) {}
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int fd_;
};

} // namespace engine
