#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Json.h"

// One request as the harness server received it.
struct HarnessRequest {
    size_t index = 0;  // order of arrival, from 0; respond() takes it
    std::string method;
    std::string serviceHost;  // the Host header without the port
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // raw bytes

    // A form body (application/x-www-form-urlencoded), fields in the order
    // sent, names and values percent-decoded ("+" stays "+").
    std::vector<std::pair<std::string, std::string>> form;
    std::string action;
    std::string req;                        // the req text exactly as signed
    std::optional<platform::Json> reqJson;  // none when req is not JSON
    std::string apiversion;
    std::string reqhash;
    // Whether reqhash is the MD5 of req + the salt; none when no salt was set.
    std::optional<bool> reqhashValid;

    bool held = false;  // waited for respond()

    std::optional<std::string> header(std::string_view name) const;  // case-insensitive
    std::optional<std::string> field(std::string_view name) const;
};
