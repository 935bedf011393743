#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// One HTTP exchange to make. Headers go out in the given order; the body is
// sent as is (any bytes) for every method but GET and HEAD.
struct HttpRequest {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

}  // namespace platform
