#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Json.h"

// Text helpers the records share: splitting names, zero-filling codes, reading
// the services' date texts and writing the records' console lines.
namespace quorvi {

using Date = std::chrono::system_clock::time_point;

// The parts of `text` between occurrences of `separator`; a text without it is one part.
std::vector<std::string> componentsSeparatedByString(const std::string& text, std::string_view separator);

// A name of the form 【merchant】offer, split at "】": the merchant part keeps
// its closing bracket; without a bracket the whole name is the merchant part
// and there is no offer. Text after a second "】" is dropped.
struct OfferName {
    std::string merchant;
    std::optional<std::string> offer;
    size_t partCount = 0;
};
OfferName splitOfferName(const std::string& name);

// `text` with "0" put in front until it is `length` UTF-16 units long.
std::string zeroFilled(const std::string& text, size_t length);

// "yyyy-MM-dd HH:mm:ss" in the device's time zone; nothing for any other text.
std::optional<Date> dateFromServiceText(std::string_view text);

// A text as the console shows it, "(null)" for nothing.
std::string consoleText(const std::optional<std::string>& text);

// A JSON value as one console text; values too deep to write out safely are elided.
std::string consoleJson(const platform::Json& value);

// One console line "<function> [L<line>] <message>".
void recordLog(const char* function, int line, const std::string& message);

}  // namespace quorvi

#define RECORD_LOG(message) ::quorvi::recordLog(__func__, __LINE__, (message))
