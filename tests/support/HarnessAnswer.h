#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/Json.h"

// How the harness server answers one request.
struct HarnessAnswer {
    int status = 200;
    std::string contentType;  // empty: no Content-Type header at all
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Announces the whole body's length but drops the connection after this
    // many bytes of it.
    std::optional<size_t> cutAfter;

    static HarnessAnswer json(const platform::Json& value, int status = 200);
};
