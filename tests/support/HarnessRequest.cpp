/*
 * Looks up headers case-insensitively and form fields exactly, returning the first match or none.
 */
#include "support/HarnessRequest.h"

#include <strings.h>

std::optional<std::string> HarnessRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The length check makes the comparison cover whole names, so "Host" does not match
        // "Hostname".
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

std::optional<std::string> HarnessRequest::field(std::string_view name) const {
    for (const auto& [key, value] : form) {
        if (key == name) return value;
    }
    return std::nullopt;
}
