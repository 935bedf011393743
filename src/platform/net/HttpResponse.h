#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What came back. `error` is non-empty when the transfer failed (refused,
// malformed address, connection lost mid-body...); whatever arrived before the
// failure is kept, so a non-empty error means the rest may be incomplete.
struct HttpResponse {
    long status = 0;
    // Response headers in arrival order, as sent (names keep their case).
    std::vector<std::pair<std::string, std::string>> headers;
    // The media type without parameters, lower-cased ("text/html" for
    // "Text/HTML; charset=utf-8"); none when the answer had no Content-Type.
    // The full value is header("Content-Type").
    std::optional<std::string> contentType;
    std::string body;  // the bytes as received
    std::string error;

    bool transportOk() const { return error.empty(); }
    // First header of that name, compared case-insensitively.
    std::optional<std::string> header(std::string_view name) const;
};

}  // namespace platform
