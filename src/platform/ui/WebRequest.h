#pragma once

#include <string>

namespace platform {

// What a web view is asked to load.
struct WebRequest {
    std::string url;
    // "GET", or "POST" for a form sent with its fields in the body.
    std::string method = "GET";
    // The form's fields, URL-encoded ("a=1&b=x%20y"), of a POST.
    std::string body;

    // Whether the text makes an address at all: not empty, and only characters an address may hold
    // (a stray space or a non-ASCII letter makes none, as on the phone).
    static bool isValidAddress(const std::string& text);
    // The address a link written in a page at `base` leads to: absolute links stay as they are,
    // "/x" keeps the base's scheme and host, "x" replaces the base's last path segment.
    static std::string resolve(const std::string& link, const std::string& base);
    // "http" for "http://host/a"; empty when there is no scheme.
    static std::string schemeOf(const std::string& address);
};

}  // namespace platform
