#pragma once

namespace engine::content {

// Progress of a download: bytes received so far of the bytes that had to be fetched.
struct DownloadStatus {
    long long downloadedBytes = 0;
    long long totalBytes = 0;
    bool isDone = false;

    // 0 … 1; a download with nothing to fetch counts as complete.
    [[nodiscard]] double fraction() const {
        if (totalBytes <= 0) return 1.0;
        return static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes);
    }
};

} // namespace engine::content
