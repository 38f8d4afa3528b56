#pragma once

#include "engine/net/HttpRequest.h"

#include <chrono>

namespace support {

// Polls the HTTP client until the request is done. The limit only keeps a broken test from hanging.
bool PollUntilDone(const engine::net::HttpRequest& request,
                   std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace support
