#pragma once

#include <curl/curl.h>

#include <vector>

namespace engine::net {

// Owner of the one libcurl multi handle. Every transfer holds it by shared_ptr, so it outlives them all.
class CurlMulti {
public:
    struct Finished {
        CURL* easy;
        CURLcode code;
    };

    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    [[nodiscard]] bool Add(CURL* easy);
    void Remove(CURL* easy);

    // Moves every transfer on as far as it can go without waiting.
    void Perform();
    [[nodiscard]] std::vector<Finished> TakeFinished();

    [[nodiscard]] int liveHandles() const { return liveHandles_; }

private:
    CURLM* multi_ = nullptr;
    int liveHandles_ = 0;
};

} // namespace engine::net
