#pragma once

namespace engine::net {

// Outcome of a request's transport. A time-out counts as a connection error and a reply with a
// status of 400 or more as a protocol error.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

} // namespace engine::net
