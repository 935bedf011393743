#pragma once

#include <string>

namespace platform {

// Why a web view's load failed.
struct WebError {
    static constexpr int kUnsupportedURL = -1002;
    static constexpr int kCannotFindHost = -1003;
    static constexpr int kNotConnectedToInternet = -1009;

    int code = kCannotFindHost;
    std::string description;
};

}  // namespace platform
